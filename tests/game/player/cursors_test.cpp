/*
 * Places chests, enemies, fish, walls and doors in front of the player's eyes and checks which
 * cursor appears, what is outlined and what a tap on the touch pad does. The helpers put a thing
 * at a distance along the line of sight, and a few frames must then run before the aim, the cursor
 * and the outline have followed. Taps either use what is aimed at or become a short strike, which
 * is read from the held state of the attack input. Distances and times are chosen on both sides of
 * a limit.
 */
#include "content/inventory/world_items.h"
#include "engine/core/local_clock.h"
#include "engine/render/mesh_renderer.h"
#include "game/inventory/actions/item_actions.h"
#include "game/inventory/loot/loot_view.h"
#include "game/inventory/monitor/inventory_monitor.h"
#include "game/player/aim/raycast_manager.h"
#include "game/player/aim/raycast_model.h"
#include "game/player/cursors/cursor_views.h"
#include "game/player/cursors/interaction_cursors_controller.h"
#include "game/player/cursors/touchpad_attack.h"
#include "game/shell/menu/main_menu.h"
#include "game/world/enemies/enemies_model.h"
#include "game/world/scenes/dungeon_saves.h"
#include "game/world/scenes/scene_passages.h"
#include "game/world/spawners/loot_box_spawner.h"
#include "game/world/spawners/spawner_savers.h"
#include "game/world/targets/target.h"
#include "kits/character/first_person_view.h"
#include "kits/character/held_items.h"
#include "kits/inventory/equip_bridge.h"
#include "support/allocations.h"
#include "support/hud.h"
#include "support/items.h"
#include "support/player_test.h"

namespace Tolvan {
namespace {

// Something that is outlined within the weapon's reach, as an enemy is.
class Outlinable final : public Component, public IOutlineTarget {
public:
    // GetRenderers hands out a view into this vector, so it must not be changed while such a view
    // is in use.
    std::vector<Ref<MeshRenderer>> renderers;

    int GetColor() const override { return 2; }
    std::span<const Ref<MeshRenderer>> GetRenderers() override { return renderers; }
};

// A single face is enough here: the outline tests need a renderer, not a shape.
MeshPtr Triangle() {
    return MakeMesh(std::array{Face{{Corner{Axis::right}, Corner{Axis::up}, Corner{Axis::forward}}}});
}

// The player alone on a floor far below the island, with the HUD's touch pad working and the other controls off.
class CursorsTest : public PlayerTest {
protected:
    CursorsTest() {
        TouchpadAttack().SetEnabled(true);
        RunFrames(2);
    }

    static MyVirtualTouchpadAttack& TouchpadAttack() { return *Top().FindBelow<MyVirtualTouchpadAttack>(Search::All); }

    static RaycastModel& Aim() { return *Models().raycastModel; }
    static Node& Eyes() { return Top().FindBelow<RaycastManager>()->GetNode(); }

    // Follows the present pitch and position of the eyes, so a point taken before the player turns
    // is not where a later call would put it.
    static Vec3 InView(float ahead) { return Eyes().Position() + Eyes().Forward() * ahead; }

    // Its near face lies `distance` ahead of the eyes.
    static Node& Put(float distance, Vec3 size, std::string tag = "", int layer = Layer::Default) {
        // Left inactive so that the caller can add its components first; nothing is there to aim
        // at until the caller activates it.
        Node& node = Top().AddInactiveChild("Thing");
        node.tag = std::move(tag);
        node.layer = layer;
        // The position is the centre of the box, hence half the depth is added. A chest 0.8 deep
        // at distance 2.5 has its centre at 2.9 and its near face at 2.5.
        node.SetPosition(InView(distance + size.z / 2));
        auto& box = node.Add<BoxCollider>();
        box.size = size;
        box.isTrigger = layer == Layer::Zone;
        node.AddChild("Look").Add<MeshRenderer>(Triangle());
        return node;
    }

    // Sets up what the loot cursor and the loot window work with: an inventory holding 3 Wood,
    // loot settings and an interaction object of the Loot kind. It is active on return, unlike the
    // result of Put.
    static Node& PutChest(float distance) {
        Node& chest = Put(distance, Vec3{0.8f}, "", Layer::Zone);
        chest.Add<Inventory>().MainItemCollection().AddItem(Item(Definition("Wood")), 3);
        chest.Add<LootObjectSettings>();
        auto& object = chest.Add<InteractionObject>();
        object.interactionObjectID = InteractionObjectID::Loot;
        object.autoUpdateRenderers = true;
        chest.SetActive(true);
        return chest;
    }

    // Has no interaction object, so its outline comes through IOutlineTarget and it brings no
    // cursor of its own.
    static Node& PutEnemy(float distance) {
        Node& enemy = Put(distance, Vec3{0.6f}, "Enemy");
        // The enemy is still inactive at this point, hence the search through everything below it.
        enemy.Add<Outlinable>().renderers = enemy.FindAllBelow<MeshRenderer>(Search::All);
        enemy.SetActive(true);
        return enemy;
    }

    // Measures to the near face as Put does, so the node needs a BoxCollider. The frames let aim,
    // cursor and outline catch up before the caller checks them.
    static void MoveTo(Node& node, float distance) {
        node.SetPosition(InView(distance + node.Get<BoxCollider>()->size.z / 2));
        RunFrames(3);
    }

    // One enabled outline on one renderer is enough; an Outline component that is present but
    // disabled counts as none.
    static bool IsOutlined(const Node& node) {
        for (const auto& renderer : node.FindAllBelow<MeshRenderer>())
            if (const auto* outline = renderer->GetNode().Get<Outline>(); outline && outline->IsEnabled()) return true;
        return false;
    }

    // The one cursor on the screen.
    static ViewConfigID Cursor() {
        // Collects an entry per active view rather than per kind, so the same cursor shown twice
        // fails the check as well. With nothing shown the result is None, which avoids reading the
        // front of an empty list.
        std::vector<ViewConfigID> shown;
        for (const ViewConfigID id : {ViewConfigID::DefaultCursor, ViewConfigID::PickupCursor, ViewConfigID::LootCursor,
                                      ViewConfigID::DungeonEntranceCursor})
            for (std::size_t i = 0; i < Views().ActiveViews(id).size(); ++i) shown.push_back(id);
        EXPECT_EQ(shown.size(), 1U);
        return shown.empty() ? ViewConfigID::None : shown.front();
    }

    // The extra frame lets the change of item take effect before the test goes on.
    static void Equip(std::string_view name) {
        EquipInHand(name);
        RunFrames();
    }

    // Reads the same input state that a pressed attack button would set, which is how the tests
    // tell a strike from a tap that was used for something else.
    static bool AttackHeld() { return Models().playerGO->Get<PlayerInput>()->IsHeld("Fire1"); }

    static void TapPad() { Finger().Press(Hud::Pad()).Lift(); }
};

TEST_F(CursorsTest, AChestWithinReachShowsTheLootCursorAndIsOutlinedUntilItIsTooFar) {
    EXPECT_EQ(Cursor(), ViewConfigID::DefaultCursor);

    Node& chest = PutChest(2.5f);
    RunFrames(3);
    EXPECT_EQ(Cursor(), ViewConfigID::LootCursor);
    EXPECT_TRUE(IsOutlined(chest));
    EXPECT_TRUE(Aim().IsInDistance());
    const auto& cursor = ShownView<InteractCursorView>(ViewConfigID::LootCursor);
    EXPECT_TRUE(cursor.looks.at(1).second->IsActive()) << "the open chest";
    EXPECT_FALSE(cursor.looks.at(0).second->IsActive()) << "not the hand";

    MoveTo(chest, 3.5f);
    // The ray still meets the chest at 3.5 m. What ends the cursor and the outline is the
    // distance, not a lost hit.
    EXPECT_EQ(Aim().HitCollider(), chest.Get<Collider>());
    EXPECT_EQ(Cursor(), ViewConfigID::DefaultCursor);
    EXPECT_FALSE(IsOutlined(chest));
    EXPECT_FALSE(Aim().IsInDistance());

    MoveTo(chest, 2);
    EXPECT_EQ(Cursor(), ViewConfigID::LootCursor);
    // Done before counting, so that leftover navigation work does not show up as allocations of
    // the cursor code.
    SettleNavigation();
    EXPECT_EQ(AllocationsDuring([] { RunFrames(10); }), 0) << "while nothing changes";
    // Destroying the aimed-at node leaves the aim with a target that is gone; the cursor must fall
    // back to the default.
    chest.Destroy();
    RunFrames(3);
    EXPECT_EQ(Cursor(), ViewConfigID::DefaultCursor) << "what was aimed at is gone";
}

TEST_F(CursorsTest, AnEnemyIsOutlinedWithinTheReachOfTheWeaponInHandUnderTheDefaultCursor) {
    Node& enemy = PutEnemy(1.5f);
    RunFrames(3);
    EXPECT_TRUE(IsOutlined(enemy)) << "bare hands reach 2 m";
    EXPECT_EQ(Cursor(), ViewConfigID::DefaultCursor);

    // 2.5 m lies between the 2 m of bare hands and the 3.2 m of the spear, so the same enemy at
    // the same place loses its outline now and regains it once the spear is in hand.
    MoveTo(enemy, 2.5f);
    EXPECT_FALSE(IsOutlined(enemy));

    Equip("Spear Wooden");
    const float spearRange = 3.2f;
    EXPECT_FLOAT_EQ(Top().FindBelow<InteractionCursorsController>()->WeaponRange(), spearRange);
    RunFrames(3);
    EXPECT_TRUE(IsOutlined(enemy));
    MoveTo(enemy, 3.4f);
    EXPECT_FALSE(IsOutlined(enemy));

    // With the hand empty, the reach is that of the first thing ready to be taken in it.
    PlayerInventory().GetItemCollection("Equippable")->AddItem(Item(Definition("Spear Wooden")), 1);
    PlayerInventory().GetSlotCollection("EquippedWeapon")->RemoveAll();
    EXPECT_FLOAT_EQ(Top().FindBelow<InteractionCursorsController>()->WeaponRange(), spearRange);
}

TEST_F(CursorsTest, AFishIsNeverACursorsTarget) {
    Node& fish = Put(1.5f, Vec3{0.3f}, "Fish", Layer::Zone);
    fish.Add<InteractionObject>().interactionObjectID = InteractionObjectID::Fish;
    fish.SetActive(true);
    RunFrames(3);
    // Shows that the fish is passed over by choice and not because the ray missed it.
    EXPECT_EQ(Aim().HitCollider(), fish.Get<Collider>()) << "the ray itself meets it";
    EXPECT_EQ(Cursor(), ViewConfigID::DefaultCursor);
}

TEST_F(CursorsTest, ADroppedStackIsPickedUpByATapOnThePadOrAPressOnTheCursorWithItsNote) {
    ItemCollection& bag = PlayerInventory().MainItemCollection();
    const ItemDefinition& berries = Definition("Berries");
    bag.AddItem(Item(berries), 5);
    // The action is kept across both rounds; its GetItemPickup gives the pickup that the latest
    // drop made.
    DropAtPositionItemAction drop;
    drop.pickupTemplate = BuildPickupBag;
    auto* user = Models().playerGO->Get<ItemUser>();
    // Both to the same place, one after the other.
    for (int round = 0; round < 2; ++round) {
        // Drops 2 of the 5 berries, leaving 3. Picking them up brings the bag back to 5, so the
        // second round starts from the same state.
        drop.Drop(ItemInfo::Of(bag, 0), user, 2);
        ASSERT_EQ(bag.GetItemAmount(berries), 3);
        // Looks down to where the dropped bag lies, since a level gaze would pass over it.
        Eyes().Get<FirstPersonView>()->SetPitch(47);
        RunFrames(3);
        ASSERT_EQ(Cursor(), ViewConfigID::PickupCursor);
        auto& cursor = ShownView<InteractCursorView>(ViewConfigID::PickupCursor);
        EXPECT_TRUE(cursor.looks.at(0).second->IsActive()) << "the hand";
        EXPECT_TRUE(IsOutlined(drop.GetItemPickup()->GetNode()));

        if (round == 0)
            TapPad();
        else
            Tap(*cursor.GetNode().FindBelow<Image>());
        EXPECT_EQ(bag.GetItemAmount(berries), 5) << "round " << round;
        EXPECT_FALSE(AttackHeld()) << "a tap that takes is no strike";
        // The note needs a moment to fade in before its alpha is above zero.
        RunSeconds(0.2);
        const auto& notes = ShownView<InventoryMonitorView>(ViewConfigID::InventoryMonitor);
        EXPECT_EQ(notes.Queue().back()->AmountText().Text(), "2");
        EXPECT_GT(notes.Queue().back()->CanvasGroup().Alpha(), 0);
        EXPECT_EQ(Cursor(), ViewConfigID::DefaultCursor);
        RunSeconds(4);
    }
}

TEST_F(CursorsTest, AShortTapAtNothingToUseStrikesForAMomentAndTheHandSwings) {
    // Counts the use events of the hand's animation, which tells a single swing from a strike that
    // repeats while the input is held.
    int strikes = 0;
    Models().playerGO->NamedEvent(OnAnimatorItemUse).Add(this, [&] { ++strikes; });
    TapPad();
    EXPECT_TRUE(AttackHeld());
    // The strike outlasts the lifted finger: it is still held after 0.3 s and over after 0.45 s.
    RunSeconds(0.3);
    EXPECT_TRUE(AttackHeld());
    RunSeconds(0.15);
    EXPECT_FALSE(AttackHeld());
    RunSeconds(1);
    EXPECT_EQ(strikes, 1);

    // At an enemy as at the air, but at a building piece nothing.
    Node& enemy = PutEnemy(1);
    RunFrames(3);
    TapPad();
    EXPECT_TRUE(AttackHeld());
    // Long enough for this strike to end; otherwise the input would still be held when the wall is
    // tapped.
    RunSeconds(0.5);
    enemy.Destroy();
    Node& wall = Put(1, {3, 3, 0.2f}, "Building");
    wall.SetActive(true);
    RunFrames(3);
    // Without this check, a ray that missed the wall would be a tap at the air, which does strike.
    ASSERT_EQ(Aim().HitCollider(), wall.Get<Collider>());
    TapPad();
    EXPECT_FALSE(AttackHeld());
}

TEST_F(CursorsTest, ATouchThatDragsOrLingersIsNoTapAndASecondTouchEndsTheStrike) {
    // One touch on the pad: how far it moves in pixels, how many seconds it stays down, and
    // whether lifting it should strike.
    struct Case {
        const char* name;
        Vec2 move;
        double hold;
        bool strikes;
    };
    // The limits lie between neighbouring cases: 9 px still counts as a tap and 11 px does not,
    // nor does a touch of 0.5 s.
    const std::vector<Case> cases{
        {"a steady tap", {0, 0}, 0, true},
        {"a tap that wobbles by 9 px", {9, 0}, 0, true},
        {"a drag of 11 px in one move", {11, 0}, 0, false},
        {"a touch held for half a second", {0, 0}, 0.5, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Finger finger;
        finger.Press(Hud::Pad());
        if (test.move != Vec2{0}) finger.MoveTo(Hud::Pad().pixel + test.move);
        RunSeconds(test.hold);
        finger.Lift();
        EXPECT_EQ(AttackHeld(), test.strikes);
        // Lets a strike from this case end, so that the next one starts with the input released.
        RunSeconds(0.5);
        EXPECT_FALSE(AttackHeld());
    }

    TapPad();
    Finger second;
    second.Press(Hud::Pad());
    // Longer than a strike lasts by itself, so what keeps the input held here is the second
    // finger. Its lift comes too late to be a tap and starts no new strike.
    RunSeconds(0.6);
    EXPECT_TRUE(AttackHeld()) << "held while the second finger is down";
    second.Lift();
    EXPECT_FALSE(AttackHeld());
}

TEST_F(CursorsTest, APadWithoutAnInputNameSaysSo) {
    // The child is active at once, so the complaint comes while the component is being added; the
    // message names the node.
    Top().AddChild("Nameless").Add<MyVirtualTouchpadAttack>();
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre("Error: The virtual button Nameless cannot have an empty input name."));
}

TEST_F(CursorsTest, AChestOpensInTheLootWindowRefilledFirstButNotJustAfterAKill) {
    Node& chest = PutChest(1.5f);
    // The box's spawner stands above it, as it does on the island.
    Node& group = Top().AddInactiveChild("Boxes");
    group.Add<SpawnerSaver>();
    Node& box = group.AddChild("Box");
    auto& spawner = box.Add<LootBoxSpawner>();
    spawner.lootBoxInventory = chest.Get<Inventory>();
    // One cell with one possible item, set so that a refill gives exactly the 2 Stone checked
    // below.
    spawner.lootSettings = {.randomLootCells = {{.randomLootItems = {{&Definition("Stone"), 2, 2, 1}}}}};
    // Keeping the world position leaves the chest in front of the eyes. The chest goes inactive
    // with its new parent until the group is switched on, by which time the spawner is fully set
    // up.
    chest.SetParent(box, Keep::World);
    group.SetActive(true);
    RunFrames(3);
    ASSERT_EQ(Cursor(), ViewConfigID::LootCursor);

    Node& killed = Top().AddInactiveChild("Wolf");
    // The report of the kill is what matters, so the wolf itself stays inactive and plays no other
    // part.
    Models().enemiesModel->EnemyDeathFrom(killed.Add<TargetEnemy>(), Models().playerGO->Get<Target>());
    // Tapping 0.3 s after the kill neither opens the chest nor strikes; at 0.6 s the tap opens it.
    RunSeconds(0.3);
    TapPad();
    EXPECT_FALSE(Views().IsShow(ViewConfigID::MainMenu)) << "the tap still belonged to the fight";
    EXPECT_FALSE(AttackHeld());

    RunSeconds(0.3);
    TapPad();
    RunFrames(2);
    EXPECT_TRUE(Views().IsShow(ViewConfigID::MainMenu));
    EXPECT_EQ(Models().lootViewModel->LootInventory(), chest.Get<Inventory>());
    EXPECT_EQ(Models().lootViewModel->GetLootObjectSettings(), chest.Get<LootObjectSettings>());
    // The 3 Wood from PutChest are gone as well: the refill replaces the contents instead of
    // adding to them.
    EXPECT_EQ(chest.Get<Inventory>()->GetItemAmount(Definition("Stone")), 2);
    EXPECT_EQ(chest.Get<Inventory>()->GetItemAmount(Definition("Wood")), 0) << "refilled";

    // The cursor is made anew for whatever comes into view, and opens that.
    Models().mainMenuViewModel->Hide();
    RunFrames(2);
    // Stands in front of the first chest on the same line of sight, so the ray meets this one
    // first.
    const Node& nearer = PutChest(0.8f);
    RunFrames(3);
    TapPad();
    RunFrames(2);
    EXPECT_EQ(Models().lootViewModel->LootInventory(), nearer.Get<Inventory>());
}

TEST_F(CursorsTest, ADungeonDoorTellsTheTimeUntilItsDungeonIsFreshOrThatNothingLiesBehindIt) {
    const LocalTime noon = LocalTime::FromDate(2026, 6, 1).PlusHours(12);
    // A fixed clock makes the remaining time exact to the second, whatever the real time is.
    LocalClock::Set(noon);
    constexpr int dungeon = 3;
    // 3662.5 s are 1 h, 1 min and 2.5 s. The text drops the fraction and reads 01:01:02, then
    // 01:01:01 a second later.
    Models().dungeonSavesModel->SetDungeonResetDateTime(dungeon, noon.PlusSeconds(3600 + 62.5));

    Node& door = Put(1.5f, {2, 2, 0.3f});
    door.Add<InteractionObject>().interactionObjectID = InteractionObjectID::DungeonEntrance;
    auto& entrance = door.Add<DungeonEntrance>();
    entrance.dungeonSceneIndex = dungeon;
    door.SetActive(true);
    RunFrames(3);
    ASSERT_EQ(Cursor(), ViewConfigID::DungeonEntranceCursor);
    const auto& cursor = ShownView<DungeonEntranceCursorView>(ViewConfigID::DungeonEntranceCursor);
    EXPECT_TRUE(cursor.timerText->GetNode().IsActive());
    EXPECT_FALSE(cursor.comingSoonText->GetNode().IsActive());
    EXPECT_EQ(cursor.timerText->Text(), "01:01:02");
    RunSeconds(1);
    EXPECT_EQ(cursor.timerText->Text(), "01:01:01");
    EXPECT_EQ(AllocationsDuring([] { RunSeconds(0.5); }), 0) << "counting down";

    // Half a second is left, so the text is down to zeros but still shown; it goes once the 0.6 s
    // below have passed the reset time.
    LocalClock::Set(noon.PlusSeconds(3600 + 62));
    RunFrames();
    EXPECT_EQ(cursor.timerText->Text(), "00:00:00");
    RunSeconds(0.6);
    EXPECT_FALSE(cursor.timerText->GetNode().IsActive()) << "fresh again";
    EXPECT_FALSE(cursor.comingSoonText->GetNode().IsActive());

    entrance.dungeonSceneIndex = -1;
    // Going out of reach and back brings up a new cursor, which reads the changed index. The view
    // is fetched again because the earlier reference belongs to the old one.
    MoveTo(door, 3.5f);
    MoveTo(door, 1.5f);
    const auto& again = ShownView<DungeonEntranceCursorView>(ViewConfigID::DungeonEntranceCursor);
    EXPECT_FALSE(again.timerText->GetNode().IsActive());
    EXPECT_TRUE(again.comingSoonText->GetNode().IsActive());
}

} // namespace
} // namespace Tolvan
