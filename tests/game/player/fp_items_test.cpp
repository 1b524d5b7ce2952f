/*
 * Checks what the player's held items do when they strike: damage, mining, fishing, healing, wear,
 * sounds and the hints that name a missing tool. A test equips an item, places a target along the
 * view, runs frames so that the raycast finds it, and then raises the strike event or taps a fake
 * button to play the whole swing. That order matters, because a strike works on what the aim model
 * holds at that moment. Results are read from the inventory, the shared models and the recorded
 * one-shots. The fixtures for the spear and the hints build on the common one.
 */
#include "engine/audio/audio.h"
#include "game/framework/general_sounds.h"
#include "game/player/aim/interaction_object.h"
#include "game/player/aim/raycast_manager.h"
#include "game/player/aim/raycast_model.h"
#include "game/player/attack/equipment.h"
#include "game/player/damage/damage_mediator.h"
#include "game/player/hints/tool_hints.h"
#include "game/player/items/fp_melee_weapon.h"
#include "game/player/items/fp_spear.h"
#include "game/world/fish/fish.h"
#include "game/world/spawners/spawner_savers.h"
#include "kits/character/held_items.h"
#include "kits/inventory/equip_bridge.h"
#include "kits/pool/object_pool.h"
#include "support/fake_controls.h"
#include "support/items.h"
#include "support/player_test.h"
#include "support/screen_test.h"

namespace Tolvan {
namespace {

// The pool entry and the fish's catchedObjectKey both use this key; if they differed, the spear
// would have no fish to borrow.
constexpr std::string_view caughtFishKey = "TestCaughtFish";

// What the pool lends as the caught fish.
struct CaughtFish : Component {};

// The same number stands in both amount places, so chance has no say and the spear tests can count
// the loot exactly.
RandomLootSettings Exactly(const char* item, int amount) {
    return {.randomLootCells = {{.randomLootItems = {{&Definition(item), amount, amount, 1}}}}};
}

// Common ground for the held item tests: it records one-shots with the node they came from, and
// offers helpers to equip, aim, strike and place targets.
class FPItemsTest : public PlayerTest {
protected:
    FPItemsTest() {
        // The node is kept as a bare pointer. It is compared by address and not followed, so an
        // entry may outlast its node.
        Audio::Instance().OnOneShot.Add(
            this, [this](const AudioClip& clip, const Node& node) { shots.emplace_back(clip, &node); });
        // The empty marker component lets a test count the lent fish below the spear's point.
        ObjectPool::Instance().Define(std::string(caughtFishKey), [](Node& node) { node.Add<CaughtFish>(); });
    }

    static HeldItems& Held() { return *Models().playerGO->FindBelow<HeldItems>(); }
    static ItemSlotCollection& Hand() { return *PlayerInventory().GetSlotCollection("EquippedWeapon"); }
    // Needs an item in the hand, since an empty slot gives null. Tests that end with bare hands
    // ask GetItemAtSlot instead.
    static float Durability() { return Hand().GetItemAtSlot(0)->item.GetFloat("Durability"); }
    static int InBag(std::string_view name) {
        return PlayerInventory().MainItemCollection().GetItemAmount(Definition(name));
    }

    // The frames after the change let the new item come into view, which HeldPart and ShotsAtHand
    // rely on.
    static void Equip(std::string_view name) {
        EquipInHand(name);
        RunFrames();
    }
    static void PutAway() {
        ASSERT_TRUE(Models().playerGO->Get<CharacterInventoryBridge>()->Equip(ItemInfo::Of(Hand(), 0), false));
        RunFrames();
    }

    // Looks on the node that is shown now, so the reference should be fetched again after the hand
    // changes.
    template <class T>
    static T& HeldPart() {
        T* part = Held().Shown()->Get<T>();
        Require(part != nullptr, "the held item lacks its part");
        return *part;
    }

    // Ahead of the eyes by `ahead` metres.
    static Vec3 InView(float ahead) {
        const Node& eyes = Top().FindBelow<RaycastManager>()->GetNode();
        return eyes.Position() + eyes.Forward() * ahead;
    }
    static BoxCollider& Put(float ahead, int layer = Layer::Default) {
        return AddBlock(Top(), InView(ahead), Vec3{0.4f}, layer);
    }
    // Lets the aim find it.
    static void Aim() { RunFrames(2); }

    // The strike of a swing, as the hand's clip raises it.
    static void Strike() { Models().playerGO->NamedEvent(OnAnimatorItemUse).Raise(); }

    // Counts the sounds played from the node now in the hand. After a switch, the earlier item's
    // sounds no longer count.
    int ShotsAtHand() const {
        return static_cast<int>(std::ranges::count(shots, Held().Shown(), &std::pair<AudioClip, const Node*>::second));
    }

    // The mediator writes into the caller's vector by reference, so the vector must live as long
    // as the enemy can be hit.
    static DamageMediator& Enemy(float ahead, std::vector<DamageInfo>& hits) {
        BoxCollider& box = Put(ahead);
        auto& mediator = box.GetNode().Add<DamageMediator>();
        mediator.hitBoxCollider = box;
        mediator.OnTakeDamage.Add(&mediator, [&hits](const DamageInfo& info) { hits.push_back(info); });
        return mediator;
    }

    // A node of ten units under its saver, its hit box on the node itself, as the island's are.
    static MineableResources& ResourceNode(float ahead, ToolType type, int units = 10) {
        // The group stays inactive until the saver, the tool type, the units and the hit box are
        // all set, so that the components start up with their final values. Switching it on
        // earlier would start the node with defaults.
        Node& group = Top().AddInactiveChild("Nodes");
        group.Add<MineableResourcesSaver>();
        BoxCollider& box = AddBlock(group, InView(ahead), Vec3{0.4f});
        auto& node = box.GetNode().Add<MineableResources>();
        node.toolType = type;
        node.startAmaunt = units;
        node.resourcesItemDefinition = &Definition(type == ToolType::Hatchet ? "Wood" : "Stone");
        node.hitboxCollider = box;
        group.SetActive(true);
        // The same two frames as Aim, so a caller can strike straight away.
        RunFrames(2);
        return node;
    }

    // Sets both marks of a fish: the tag, by which AimAndJudge picks the reach, and the
    // interaction ID, without which a spear strike is a plain hit. It runs no frames, so the
    // caller has to aim afterwards.
    static Fish& AFish(float ahead) {
        BoxCollider& box = Put(ahead, Layer::Zone);
        box.isTrigger = true;
        box.GetNode().tag = Models().raycastModel->FishTag();
        box.GetNode().Add<InteractionObject>().interactionObjectID = InteractionObjectID::Fish;
        auto& fish = box.GetNode().Add<Fish>();
        fish.catchedObjectKey = caughtFishKey;
        fish.randomLootSettings = Exactly("Fish Raw", 1);
        return fish;
    }

    std::vector<std::pair<AudioClip, const Node*>> shots;
};

TEST_F(FPItemsTest, AMeleeHitCountsAtExactlyItsRangeAndNotAHairBeyond) {
    Equip("Sword Iron");
    const float range = HeldPart<FPMeleeWeapon>().range;
    EXPECT_FLOAT_EQ(range, 2.5f) << "read from the item";
    std::vector<DamageInfo> hits;
    Enemy(2, hits);
    Aim();
    ASSERT_TRUE(Models().raycastModel->HasHitObject());

    struct Case {
        float distance;
        int hits;
    };
    // The miss comes first and the hit last, because the checks after the loop read the hit that
    // the last case leaves in the vector. With a range of 2.5, a distance of 2.51 must do nothing
    // and 2.5 must land.
    for (const auto [distance, expected] : {Case{range + 0.01f, 0}, Case{range, 1}}) {
        SCOPED_TRACE(distance);
        hits.clear();
        shots.clear();
        const float before = Durability();
        // Overrides the distance that the raycast measured. No frame may run between this and the
        // strike, or the aim would measure again.
        Models().raycastModel->SetHitDistance(distance);
        Strike();
        EXPECT_EQ(static_cast<int>(hits.size()), expected);
        EXPECT_EQ(ShotsAtHand(), expected) << "the hit sound";
        EXPECT_EQ(before - Durability(), static_cast<float>(expected)) << "the wear";
    }
    ASSERT_EQ(hits.size(), 1U);
    EXPECT_GE(hits[0].damage, 30) << "the sword's attack and more";
    EXPECT_EQ(hits[0].fromTarget.Get(), Models().playerGO->FindBelow<TargetPlayer>());
    EXPECT_FALSE(hits[0].ignorArmor);

    // Nothing in sight: no sound and no wear.
    Top().FindBelow<DamageMediator>()->GetNode().Destroy();
    // Frames have to pass before the aim lets go of the destroyed enemy.
    Aim();
    shots.clear();
    const float before = Durability();
    Strike();
    EXPECT_EQ(ShotsAtHand(), 0);
    EXPECT_EQ(Durability(), before);
}

TEST_F(FPItemsTest, BareHandsPunchWithinAnEmptyHandsReachAndWearNothing) {
    std::vector<DamageInfo> hits;
    Enemy(1.5f, hits);
    Aim();
    ASSERT_EQ(Held().Held(), nullptr) << "nothing in the hand";
    int wear = 0;
    Models().equipmentDamageModel->OnFPItemUsed.Add(this, [&wear](const ItemDefinition*) { ++wear; });
    Strike();
    ASSERT_EQ(hits.size(), 1U);
    EXPECT_GE(hits[0].damage, 5);
    EXPECT_EQ(ShotsAtHand(), 1) << "the punch's sound";
    EXPECT_EQ(wear, 1) << "reported with no item, so that nothing wears";
    EXPECT_TRUE(Hand().Stacks().empty());

    // One centimetre too far, so the count stays at the one hit from before.
    Models().raycastModel->SetHitDistance(Models().raycastModel->DefaultWeaponRange() + 0.01f);
    Strike();
    EXPECT_EQ(hits.size(), 1U) << "beyond an empty hand's reach";
}

TEST_F(FPItemsTest, AToolMinesOnlyANodeOfItsKindAndWearsOnceForEachHitThatLands) {
    struct Case {
        const char* tool;
        ToolType node;
        float mined;
        float wear;
    };
    // The first case pairs a pickaxe with a tree: nothing is mined and nothing wears, yet the hit
    // is heard. The iron pickaxe takes 2 units for a single point of wear, which shows that wear
    // follows the hit and not the yield.
    for (const Case& test :
         {Case{"PickaxeStone", ToolType::Hatchet, 0, 0}, Case{"Pickaxe Iron", ToolType::Pickaxe, 2, 1},
          Case{"Axe Stone", ToolType::Hatchet, 1, 1}}) {
        SCOPED_TRACE(test.tool);
        Equip(test.tool);
        MineableResources& node = ResourceNode(1.5f, test.node);
        shots.clear();
        const float before = Durability();
        const int wood = InBag("Wood");
        const int stone = InBag("Stone");
        Strike();
        EXPECT_FLOAT_EQ(10 - node.Amaunt(), test.mined);
        // Wood and stone are added up, so one check serves both kinds of node: what leaves the
        // node must arrive in the bag.
        EXPECT_EQ(InBag("Wood") + InBag("Stone") - wood - stone, static_cast<int>(test.mined));
        EXPECT_FLOAT_EQ(before - Durability(), test.wear);
        EXPECT_EQ(ShotsAtHand(), 1) << "the hit sound, mined or not";
        // Removes the whole group, saver included, so that the next case aims at its own node and
        // not at this one.
        node.GetNode().Parent()->Destroy();
        PutAway();
    }

    // An axe into an enemy wears through its melee part, once.
    Equip("Axe Iron");
    std::vector<DamageInfo> hits;
    Enemy(1.5f, hits);
    Aim();
    const float before = Durability();
    Strike();
    EXPECT_EQ(hits.size(), 1U);
    EXPECT_FLOAT_EQ(before - Durability(), 1);
}

// Goes through the button and the swing animation instead of raising the strike, so it covers the
// whole path from input to the broken tool.
TEST_F(FPItemsTest, AnAxeSwungAtATreeUntilItBreaksLeavesTheHandEmpty) {
    auto& use = Models().playerGO->Add<FakeButton>("Fire1");
    Equip("Axe Stone");
    Hand().SetStackFloat(0, "Durability", 3);
    // A thousand units, so that the axe gives out long before the tree does.
    MineableResources& tree = ResourceNode(1.5f, ToolType::Hatchet, 1000);
    const AudioClip broken = Models().generalSoundsModel->sounds.itemBroken;

    int swings = 0;
    // The limit of 10 ends the loop if the axe fails to break. A second per round lets one swing
    // finish before the next tap.
    while (Hand().GetItemAtSlot(0) && swings < 10) {
        use.Tap();
        RunSeconds(1);
        ++swings;
    }
    EXPECT_EQ(swings, 3);
    // The swing that breaks the axe still mines: three swings take three units from 1000 and put
    // three wood in the bag.
    EXPECT_FLOAT_EQ(tree.Amaunt(), 997);
    EXPECT_EQ(InBag("Wood"), 3);
    EXPECT_EQ(Held().Held(), nullptr) << "bare hands again";
    EXPECT_EQ(std::ranges::count(shots, broken, &std::pair<AudioClip, const Node*>::first), 1);
}

TEST_F(FPItemsTest, EachKindSwingsItsOwnWayWithAWhooshAndOneStrike) {
    auto& use = Models().playerGO->Add<FakeButton>("Fire1");
    int strikes = 0;
    Models().playerGO->NamedEvent(OnAnimatorItemUse).Add(this, [&] { ++strikes; });
    struct Case {
        const char* item;
        std::string_view swing;
    };
    for (const auto [item, swing] :
         {Case{"", "Punch"}, Case{"Axe Stone", "Chop"}, Case{"PickaxeStone", "Overhead"}, Case{"Sword Iron", "Slash"},
          Case{"Club Wooden", "Heavy"}, Case{"Spear Wooden", "Thrust"}, Case{"Bow Wooden", "Draw"},
          Case{"Rune Heal", "Push"}}) {
        SCOPED_TRACE(swing);
        // The empty name stands for bare hands. That case has to come first, since the later ones
        // swap items without emptying the hand.
        if (*item != 0) Equip(item);
        strikes = 0;
        // Cleared after equipping, so that only sounds from the swing are counted.
        shots.clear();
        use.Tap();
        RunFrames(3);
        EXPECT_EQ(Held().HandAnimator()->StateName(), swing);
        // Long enough for the slowest swing in the table to strike and return to rest.
        RunSeconds(1.2);
        EXPECT_EQ(strikes, 1);
        EXPECT_GE(ShotsAtHand(), 1) << "the whoosh";
        EXPECT_EQ(Held().HandAnimator()->StateName(), "Rest");
    }
}

// Starts each test with the spear in hand and a fish in the aim at 2.5 m, ready for a strike, and
// counts how often the fish dies.
class SpearTest : public FPItemsTest {
protected:
    SpearTest() {
        Equip("Spear Wooden");
        fish = AFish(2.5f);
        fish->OnFishDeath.Add(this, [this] { ++deaths; });
        Aim();
    }

    static FPSpear& Spear() { return HeldPart<FPSpear>(); }

    Ref<Fish> fish;
    int deaths = 0;
};

TEST_F(SpearTest, ACatchShowsOnThePointForASecondAndThenGoesIntoTheBag) {
    const float before = Durability();
    Strike();
    EXPECT_EQ(deaths, 1) << "out of the water at once";
    EXPECT_FLOAT_EQ(before - Durability(), 1);
    // Held as a reference of its own, because the spear drops its catch later and the node is
    // still checked after that.
    const Ref<Node> shown = Spear().CatchedFish();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->Parent(), Spear().catchedFishPosition.Get());
    EXPECT_TRUE(shown->IsActive());
    EXPECT_EQ(shown->layer, Layer::HeldItem) << "drawn with the hand";

    // The two waits bracket the second: at 0.9 s the loot is still out, at 1.1 s it is in the bag.
    RunSeconds(0.9);
    EXPECT_EQ(InBag("Fish Raw"), 0);
    EXPECT_EQ(Spear().CatchedFish(), shown.Get());
    shots.clear();
    RunSeconds(0.2);
    EXPECT_EQ(InBag("Fish Raw"), 1);
    EXPECT_EQ(Spear().CatchedFish(), nullptr);
    EXPECT_FALSE(shown->IsActive()) << "back in the pool";
    // The layer is set back as well, or the next borrower of the pooled node would be drawn with
    // the hand.
    EXPECT_EQ(shown->layer, Layer::Default);
    const AudioClip pickup = Models().generalSoundsModel->sounds.pickup;
    EXPECT_EQ(std::ranges::count(shots, pickup, &std::pair<AudioClip, const Node*>::first), 1);
}

TEST_F(SpearTest, PuttingTheSpearAwayHandsTheCatchOverAtOnce) {
    Strike();
    const Ref<Node> shown = Spear().CatchedFish();
    RunSeconds(0.5);
    PutAway();
    EXPECT_EQ(InBag("Fish Raw"), 1);
    // Runs well past the moment when the first second would have ended, to show that the timer
    // does not pay out again.
    RunSeconds(2);
    EXPECT_EQ(InBag("Fish Raw"), 1) << "handed over only once";

    Equip("Spear Wooden");
    EXPECT_EQ(Spear().CatchedFish(), nullptr);
    EXPECT_FALSE(shown->IsActive()) << "the fish left on the point goes back when the spear comes out";
}

TEST_F(SpearTest, ASecondCatchWithinTheSecondHandsTheFirstOverBeforeItIsMade) {
    Strike();
    RunSeconds(0.5);
    // Comes at 0.5 s, while the first catch is still on the point. The same fish is struck again,
    // so deaths reaches 2 while the point must still carry one lent fish.
    Strike();
    EXPECT_EQ(deaths, 2);
    EXPECT_EQ(InBag("Fish Raw"), 1) << "the first catch's loot";
    EXPECT_EQ(Spear().catchedFishPosition->FindAllBelow<CaughtFish>().size(), 1U) << "the first catch's fish went back";
    EXPECT_TRUE(Spear().CatchedFish());

    // The second catch is due at 1.5 s. At 1.2 s, past the first catch's own time, the bag still
    // holds one; at 1.6 s it holds two.
    RunSeconds(0.7);
    EXPECT_EQ(InBag("Fish Raw"), 1) << "the second waits its own full second";
    RunSeconds(0.4);
    EXPECT_EQ(InBag("Fish Raw"), 2);
}

TEST_F(SpearTest, WhatIsNoFishIsAPlainHit) {
    // The fish tag stays, so this shows that the interaction ID decides whether the spear makes a
    // catch.
    fish->GetNode().Get<InteractionObject>()->interactionObjectID = InteractionObjectID::Pickup;
    shots.clear();
    const float before = Durability();
    Strike();
    EXPECT_EQ(deaths, 0);
    EXPECT_EQ(ShotsAtHand(), 1);
    EXPECT_EQ(Durability(), before);
}

TEST_F(FPItemsTest, TheBowAndTheRunesWearWithEveryUseAndTheHealRuneHealsToFull) {
    struct Case {
        const char* name;
        float wear;
    };
    // The bow wears once more for the arrow that each strike shoots.
    for (const auto [name, wear] : {Case{"Bow Wooden", 2}, Case{"Rune Fire", 1}, Case{"Rune Heal", 1}}) {
        SCOPED_TRACE(name);
        Equip(name);
        const float before = Durability();
        Strike();
        EXPECT_FLOAT_EQ(before - Durability(), wear);
    }
    // Still holding the heal rune.
    Health().SetHealth(Health().FullHealth() - 20);
    Strike();
    EXPECT_FLOAT_EQ(Health().Health(), Health().FullHealth());
    // From 60 below full the strike ends 10 below, so the rune gives 50. From 20 below, the same
    // 50 would overshoot by 30 and is cut off at full.
    Health().SetHealth(Health().FullHealth() - 60);
    Strike();
    EXPECT_FLOAT_EQ(Health().Health(), Health().FullHealth() - 10);
}

// Drives the hint view by moving targets in and out of the aim and setting the reach flag by hand.
class ToolHintsTest : public FPItemsTest {
protected:
    static ToolHintView& Hints() { return ShownView<ToolHintView>(ViewConfigID::ToolHint); }
    // Axe, pickaxe, spear.
    static std::array<bool, 3> Shown() {
        const ToolHintView& view = Hints();
        return {view.axeHint->IsActive(), view.pickaxeHint->IsActive(), view.spearHint->IsActive()};
    }
    // The aim, and the reach that the interaction cursors judge from it: 3 m for a fish, 2 m for a node.
    static void AimAndJudge() {
        Aim();
        RaycastModel& aim = *Models().raycastModel;
        const bool fish = aim.HasHitObject() && aim.HitCollider()->GetNode().tag == aim.FishTag();
        // Has to follow Aim, since it judges the hit just found. The first test keeps HitDistance
        // from being read when nothing is hit.
        aim.SetIsInDistance(aim.HasHitObject() && aim.HitDistance() <= (fish ? 3.0f : 2.0f));
    }
    static void Move(Node& node, float ahead) {
        node.SetPosition(InView(ahead));
        AimAndJudge();
    }
    // Out of sight, below the floor.
    static void Away(Node& node) {
        node.SetPosition(home - Axis::up * 20.0f);
        AimAndJudge();
    }
};

TEST_F(ToolHintsTest, TheHintNamesTheToolThatTheAimedAtThingNeedsUntilItIsInHand) {
    using Hints = std::array<bool, 3>;
    MineableResources& tree = ResourceNode(1.5f, ToolType::Hatchet);
    AimAndJudge();
    // The extra brackets keep the macro from splitting the list at its commas.
    EXPECT_EQ(Shown(), (Hints{true, false, false})) << "a tree, with nothing in hand";
    Equip("Axe Stone");
    // The aim has not been judged again since the last check, so it is the change in the hand that
    // hides the hint.
    EXPECT_EQ(Shown(), (Hints{false, false, false})) << "hidden at once when the axe is taken";

    Away(tree.GetNode());
    MineableResources& rock = ResourceNode(1.5f, ToolType::Pickaxe);
    AimAndJudge();
    EXPECT_EQ(Shown(), (Hints{false, true, false})) << "a rock, with an axe in hand";
    // 5 m is beyond the 2 m reach of a node, though the rock is still straight ahead.
    Move(rock.GetNode(), 5);
    EXPECT_EQ(Shown(), (Hints{false, false, false})) << "out of reach";
    Away(rock.GetNode());

    // From a tree straight to a fish, with the axe put away: the axe hint stays until the aim leaves the fish.
    PutAway();
    Move(tree.GetNode(), 1.5f);
    // Placed where the tree stands, so that when the tree goes the aim passes to the fish without
    // an empty view between them. An empty view would clear the axe hint and the case would be
    // lost.
    Fish& fish = AFish(1.5f);
    Away(tree.GetNode());
    EXPECT_EQ(Models().raycastModel->HitCollider(), fish.GetNode().Get<Collider>());
    EXPECT_EQ(Shown(), (Hints{true, false, true}));
    Away(fish.GetNode());
    EXPECT_EQ(Shown(), (Hints{false, false, false}));

    Equip("Spear Wooden");
    Move(fish.GetNode(), 1.5f);
    EXPECT_EQ(Shown(), (Hints{false, false, false})) << "the spear in hand";
}

} // namespace
} // namespace Tolvan
