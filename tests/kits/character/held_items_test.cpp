/*
 * Checks what a character's hand shows, when a use strikes, and how the hand sways. Equipping goes
 * from the bag through the bridge into a slot, and the held items then choose the look: the item's
 * own, none, or bare hands. A tap of the use button starts the swing, whose clip raises the strike
 * event on the player, where the fixture counts it. The sway is tested on the walking character's
 * fixture instead.
 */
#include "character_test.h"
#include "kits/character/held_items.h"
#include "kits/inventory/item_register.h"
#include "support/allocations.h"
#include "support/engine_test.h"
#include "support/fake_controls.h"

namespace Tolvan {
namespace {

constexpr std::string_view table = R"({
    "categories": [{"name": "Tools", "attributes": {"Weight": 1}}, {"name": "Helmet", "attributes": {"Weight": 1}}],
    "items": [{"id": 1, "name": "Axe", "category": "Tools", "unique": true},
              {"id": 2, "name": "Pickaxe", "category": "Tools", "unique": true},
              {"id": 3, "name": "Cap", "category": "Helmet", "unique": true}]})";

// A swing that reaches its strike at 0.3 s and is back at rest at 0.6 s.
std::shared_ptr<const AnimatorController> Swing() {
    auto swing = std::make_shared<AnimationClip>(
        AnimationClip{"Swing",
                      0.6f,
                      false,
                      {{"Grip", {{0, {0, 0, 0}}, {0.3f, {0, -0.2f, 0.3f}}, {0.6f, {0, 0, 0}}}, {}}},
                      {{0.3f, std::string(OnAnimatorItemUse.text)}}});
    // Rest keys the same Grip node at zero.
    auto rest = std::make_shared<AnimationClip>(AnimationClip{"Rest", 1, true, {{"Grip", {{0, {0, 0, 0}}}, {}}}, {}});
    AnimatorController controller;
    controller.parameters = {{"Use", ParameterKind::Trigger}};
    // The Use trigger leads from rest into the swing. The way back has no condition, so the swing
    // ends by itself and no second trigger is needed.
    controller.layers = {{.name = "Hand",
                          .states = {{"Rest", rest}, {"Swing", swing}},
                          .transitions = {{"Rest", "Swing", {{"Use"}}, 0, {}}, {"Swing", "Rest", {}, 0.1f, 1.0f}}}};
    return std::make_shared<const AnimatorController>(std::move(controller));
}

Template Look(const std::string& name) {
    // The name is copied into the closure, because the template is run long after the argument is
    // gone. The child it adds carries the name that ShownLook reads back.
    return [name](Node& node) { node.AddChild(name); };
}

class HeldItemsTest : public EngineTest {
protected:
    HeldItemsTest() {
        inventory.AddSlotCollection("EquippedWeapon", {{"Hand", "Tools"}}, CollectionPurpose::Equipped);
        inventory.AddSlotCollection("EquippedArmor", {{"Head", "Helmet"}}, CollectionPurpose::Equipped);
        bridge.inventory = inventory;
        bridge.equippableCollections = {"EquippedWeapon", "EquippedArmor"};
        input.controls = controls;
        held.bridge = bridge;
        held.input = input;
        held.swing = Swing();
        held.bareHands = Look("Fists");
        // The pickaxe gets an empty template, which stands for an item without a look. Other items
        // get a child named after them, such as AxeLook.
        held.itemModel = [](const Item& item) {
            return item.Definition().name == "Pickaxe" ? Template{} : Look(item.Definition().name + "Look");
        };
        player.NamedEvent(OnAnimatorItemUse).Add(this, [this] { ++strikes; });
        player.SetActive(true);
        RunFrames();
    }

    // An empty string means that nothing is shown, or that the shown node has no child.
    std::string ShownLook() const {
        const Node* shown = held.Shown();
        if (!shown || shown->Children().empty()) return "";
        return shown->Children().front()->name;
    }

    void Equip(const char* name) {
        // The new item is taken to be the last stack in the bag, so this relies on added items
        // going to the end.
        bag.AddItem(Item(*items.Find(name)), 1);
        ASSERT_TRUE(bridge.Equip(ItemInfo::Of(bag, bag.Stacks().size() - 1), true));
    }

    // The table must be on disk before the register is built from its path, so the lambda writes
    // it first and then hands the path over.
    ItemRegister items{[this] {
        Put("items.json", table);
        return folder / "items.json";
    }()};
    Node& player = root.AddInactiveChild("Player");
    VirtualControlsManager& controls = player.Add<VirtualControlsManager>();
    PlayerInput& input = player.Add<PlayerInput>();
    FakeButton& use = player.Add<FakeButton>("Fire1");
    Inventory& inventory = player.Add<Inventory>();
    ItemCollection& bag = inventory.MainItemCollection();
    CharacterInventoryBridge& bridge = player.Add<CharacterInventoryBridge>();
    HeldItems& held = player.AddChild("Eyes").Add<HeldItems>();
    int strikes = 0;
};

TEST_F(HeldItemsTest, TheHandShowsWhatItHoldsAndBareHandsWhenEmpty) {
    EXPECT_EQ(ShownLook(), "Fists");
    EXPECT_EQ(held.Held(), nullptr);

    Equip("Axe");
    EXPECT_EQ(ShownLook(), "AxeLook");
    ASSERT_NE(held.Held(), nullptr);
    EXPECT_EQ(held.Held()->Definition().name, "Axe");

    Equip("Cap");
    EXPECT_EQ(ShownLook(), "AxeLook") << "what is worn is not held";

    Equip("Pickaxe");
    EXPECT_EQ(held.Held()->Definition().name, "Pickaxe") << "the axe goes back to the bag";
    EXPECT_EQ(held.Shown(), nullptr) << "an item with no look shows nothing, not the axe";

    // With false the item is taken off again, here the pickaxe from the first weapon slot.
    ASSERT_TRUE(bridge.Equip(ItemInfo::Of(*inventory.GetSlotCollection("EquippedWeapon"), 0), false));
    RunFrames();
    EXPECT_EQ(ShownLook(), "Fists");
    EXPECT_EQ(held.Held(), nullptr);
    int switchedOn = 0;
    for (const Node* look : held.Shown()->Parent()->Children()) switchedOn += look->IsActive() ? 1 : 0;
    EXPECT_EQ(switchedOn, 1) << "what was put away is switched off";

    Node* fists = held.Shown();
    // The axe went back to the bag when the pickaxe replaced it, and the pickaxe followed later,
    // so the axe is at index 0.
    ASSERT_TRUE(bridge.Equip(ItemInfo::Of(bag, 0), true));
    EXPECT_EQ(ShownLook(), "AxeLook");
    EXPECT_FALSE(fists->IsActive());
    // The two are the fists and the axe. The pickaxe had no template and added nothing.
    EXPECT_EQ(held.Shown()->Parent()->Children().size(), 2u) << "the axe comes back as it was, not built again";
}

TEST_F(HeldItemsTest, AUseRaisesTheStrikeOnceAtItsMoment) {
    Equip("Axe");
    use.Tap();
    RunFrames();
    ASSERT_EQ(held.HandAnimator()->StateName(), "Swing");
    // This frame ends a little after 0.2 s into the swing, short of the strike at 0.3 s. The next
    // one passes 0.4 s and so steps over it.
    engine.RunFrame(0.2f);
    EXPECT_EQ(strikes, 0) << "not before the strike";
    engine.RunFrame(0.2f);
    EXPECT_EQ(strikes, 1);
    // Another 1.2 s is twice the length of the swing, enough to show a second strike if it looped.
    for (int frame = 0; frame < 6; ++frame) engine.RunFrame(0.2f);
    EXPECT_EQ(strikes, 1) << "once a swing";
    EXPECT_EQ(held.HandAnimator()->StateName(), "Rest");

    Time::SetScale(0);
    use.Tap();
    RunFrames();
    // The tap came while time stood still. Running on must not bring it back as a late swing.
    Time::SetScale(1);
    RunFrames();
    EXPECT_EQ(held.HandAnimator()->StateName(), "Rest") << "no swing in a pause";
}

TEST_F(HeldItemsTest, IdleFramesTakeNothingFromTheHeap) {
    Equip("Axe");
    // One frame runs before counting, so that what equipping sets up is not charged to the idle
    // frames.
    RunFrames();
    EXPECT_EQ(AllocationsDuring([&] { RunFrames(); }), 0);
}

class HeldItemsSwayTest : public CharacterTest {
protected:
    // The base fixture is complete by the time this runs, so view and character can be used here.
    HeldItems& held = [this]() -> HeldItems& {
        // Wired while switched off, as the game does.
        Node& hands = view.GetNode().AddInactiveChild("Hands");
        auto& made = hands.Add<HeldItems>();
        made.character = character;
        made.bareHands = Look("Fists");
        hands.SetActive(true);
        return made;
    }();

    // The shown look hangs under a holder, and the node that sways is the holder's parent.
    const Node& Hand() const { return *held.Shown()->Parent()->Parent(); }
};

TEST_F(HeldItemsSwayTest, TheHandSwaysWithTheWalkAndSettlesWhenItStops) {
    RunFrames();
    EXPECT_THAT(Hand().LocalPosition(), IsNear(Vec3{0}));

    stick.push = {0, 1};
    float lowest = 0;
    for (int frame = 0; frame < 100; ++frame) {
        RunFrames();
        lowest = std::min(lowest, Hand().LocalPosition().y);
        EXPECT_LE(glm::length(Hand().LocalPosition()), 2 * held.swayDepth);
    }
    // The bound above would also hold for a hand that never moved, so the dip must reach at least
    // half the sway depth.
    EXPECT_LT(lowest, -held.swayDepth / 2) << "it dips with the strides";

    stick.push = Vec2{0};
    RunFrames(50);
    EXPECT_THAT(Hand().LocalPosition(), IsNear(Vec3{0}));
}

} // namespace
} // namespace Tolvan
