// The mine by touch: walked into from its mouth, its levers thrown by their cursor, its gate paid with torches, its
// strongbox emptied, left through the ring of stones and the way up, and fresh again ten hours after.
#include "content/dungeons/mine_plan.h"
#include "content/scenes/dungeon_doors.h"
#include "engine/physics/physics.h"
#include "game/framework/layers.h"
#include "game/inventory/craft/craft_view.h"
#include "game/inventory/loot/loot_inventory_view.h"
#include "game/player/cursors/cursor_views.h"
#include "game/shell/menu/main_menu.h"
#include "game/world/puzzles/item_gates.h"
#include "game/world/puzzles/puzzle_switches.h"
#include "game/world/spawners/loot_box_spawner.h"
#include "kits/character/first_person_view.h"
#include "stage/walker.h"
#include "support/hud.h"
#include "support/items.h"

namespace Tolvan {
namespace {

const LocalTime morning = LocalTime::FromDate(2026, 8, 3).PlusHours(8);

class DungeonByTouchTest : public GameTest {
protected:
    DungeonByTouchTest() { LocalClock::Set(morning); }

    static SceneTransitionModel& Transition() { return *Models().sceneTransitionModel; }
    static Vec3 InMine(Vec2 cells) { return MinePlan::origin + Vec3{cells.x, 0, cells.y} * Model::dungeonCell; }
    static FirstPersonView& View() { return *Top().FindBelow<FirstPersonView>(); }
    static bool IsShown(ViewConfigID cursor) { return !Views().ActiveViews(cursor).empty(); }
    static void TapPad() { Finger().Press(Hud::Pad()).Lift(); }

    template <class T>
    static T& Keyed(std::string_view key) {
        for (const Ref<T>& found : Top().FindAllBelow<T>())
            if (found->Key() == key) return *found;
        Fail("nothing has that key");
    }

    // Walks by the joystick along the points until there, or until the scene changes under the player's feet. The
    // view is first raised from what it looked at, so that the thumb that turns it does not press that thing's cursor.
    static void WalkAlong(std::vector<Vec2> points) {
        const int scene = Transition().CurrentSceneIndex();
        View().SetPitch(0);
        RunFrames(5);
        {
            Walker walker(std::move(points));
            // Also until a teleport carries the player off.
            for (Vec3 last = Models().playerGO->Position();
                 walker.Steer() && Transition().CurrentSceneIndex() == scene && !Transition().IsSceneTransition() &&
                 glm::distance(std::exchange(last, Models().playerGO->Position()), Models().playerGO->Position()) < 5;)
                RunFrames();
        }
        RunFrames(3);
        RunUntilControl();
        // A lifted thumb that had hardly moved is a tap, whose strike lasts a moment.
        RunSeconds(0.5);
    }

    // Stands `distance` metres from the point, towards `side`, and looks straight at it.
    static void LookAt(Vec3 point, float distance, Vec3 side) {
        Vec3 away = side - point;
        away.y = 0;
        const Vec3 spot = point + glm::normalize(away) * distance;
        const std::optional<Hit> floor =
            Physics::Raycast(spot + Axis::up * 3.0f, -Axis::up, 10, LayerMask{Layer::Ground});
        if (!floor) Fail("nowhere to stand");
        const Vec3 feet = floor->point;
        const Vec3 to = point - feet - Axis::up * 1.6f;
        PutPlayerAt(feet, glm::degrees(std::atan2(to.x, to.z)));
        RunFrames(2);
        const Vec3 fromEyes = point - View().GetNode().Position();
        View().SetPitch(glm::degrees(std::atan2(-fromEyes.y, glm::length(Vec2{fromEyes.x, fromEyes.z}))));
        RunFrames(3);
    }

    static void LookAtDoor(const DungeonDoor& door) {
        const Vec3 out = FromEuler({0, door.heading, 0}) * Axis::forward;
        LookAt(door.foot + Axis::up * 1.5f, 2.6f, door.foot + out * 10.0f);
    }

    static std::string TimeLeftOnDoor() {
        const auto& cursor = ShownView<DungeonEntranceCursorView>(ViewConfigID::DungeonEntranceCursor);
        return cursor.timerText->GetNode().IsActive() ? std::string(cursor.timerText->Text()) : "";
    }
};

TEST_F(DungeonByTouchTest, TheMineIsWalkedIntoSolvedOpenedLootedLeftAndFreshTenHoursLater) {
    const DungeonDoor door = DungeonDoors().front();
    const Vec3 out = FromEuler({0, door.heading, 0}) * Axis::forward;
    KeepCreaturesAway();
    LookAtDoor(door);
    ASSERT_TRUE(IsShown(ViewConfigID::DungeonEntranceCursor));
    EXPECT_EQ(TimeLeftOnDoor(), "") << "never entered, so fresh";
    WalkAlong({OnMap(door.foot + out * 2.6f), OnMap(door.foot)});
    ASSERT_EQ(Transition().CurrentSceneIndex(), SceneIndex::Mine);
    KeepCreaturesAway();

    // The levers, from west to east, by their cursor and a tap on the pad.
    const Vec3 gallery = InMine({1.5f, 6});
    for (const char* key : {"MineLeverA", "MineLeverB", "MineLeverC"}) {
        LookAt(Keyed<PuzzleSwitch>(key).GetNode().Position() + Axis::up * 0.8f, 1.6f, gallery);
        ASSERT_TRUE(IsShown(ViewConfigID::PuzzleSwitchCursor)) << key;
        TapPad();
        EXPECT_TRUE(Keyed<PuzzleSwitch>(key).IsOn()) << key;
    }
    RunSeconds(2);
    ASSERT_TRUE(Keyed<PuzzleMovingMechanism>("MineGalleryGate").IsOn());
    PutPlayerAt(gallery);
    WalkAlong({OnMap(gallery), OnMap(InMine({1.5f, 11}))});
    EXPECT_LT(glm::distance(Models().playerGO->Position(), InMine({1.5f, 11})), 1.5f) << "through the open gate";

    // The shaft's gate: what it asks for, against what the bag holds, and a press once both torches are there.
    auto& gate = Keyed<ActivateByItems>("MineShaftGate");
    LookAt(gate.GetNode().Position() + Axis::up * 1.5f, 2.2f, InMine({0.5f, 12.5f}));
    ASSERT_TRUE(IsShown(ViewConfigID::ActivateByItemsCursor));
    const auto& price = ShownView<ActivateByItemsCursorView>(ViewConfigID::ActivateByItemsCursor);
    EXPECT_EQ(price.messageText->Text(), "The shaft below is pitch dark. Two torches would light the way.");
    const Label& heldOfNeeded = *price.craftIngredientsView->itemViewInredients.front()
                                     ->GetNode()
                                     .FindBelow<IngredientAmountView>()
                                     ->amountText;
    EXPECT_EQ(heldOfNeeded.Text(), "0/2");
    PlayerInventory().MainItemCollection().AddItem(Item(Definition("Torch")), 1);
    EXPECT_EQ(heldOfNeeded.Text(), "1/2") << "counted again as the bag changes";
    Tap(*price.target);
    EXPECT_FALSE(gate.Activated()) << "one torch is not enough";
    PlayerInventory().MainItemCollection().AddItem(Item(Definition("Torch")), 2);
    Tap(*price.target);
    EXPECT_TRUE(gate.Activated());
    EXPECT_EQ(PlayerInventory().GetItemAmount(Definition("Torch")), 1);
    RunSeconds(2);

    // The strongbox in the vault, by the loot cursor and Take all.
    const Vec3 vault = InMine({6.5f, 17.6f});
    LootBoxSpawner& box = *Top().FindBelow<LootBoxSpawner>();
    LookAt(box.GetNode().Position() + Axis::up * 0.5f, 1.6f, vault);
    ASSERT_TRUE(IsShown(ViewConfigID::LootCursor));
    TapPad();
    RunFrames(3);
    Tap(ShownView<LootInventoryView>(ViewConfigID::LootInventory).TakeAllButtonGO());
    EXPECT_TRUE(box.lootBoxInventory->MainItemCollection().IsEmpty());
    EXPECT_GE(PlayerInventory().GetItemAmount(Definition("Crystal")), 3);
    Models().mainMenuViewModel->Hide();
    RunFrames(3);

    // Into the ring of stones, which sets the player down by the way out, and up it to the island.
    WalkAlong({OnMap(vault), OnMap(InMine(MinePlan::portal)), OnMap(InMine(MinePlan::portal + 0.4f))});
    const Vec3 hall = Models().playerGO->Position();
    EXPECT_LT(glm::distance(hall, InMine({1.5f, 1.5f})), 1.5f);
    WalkAlong({OnMap(hall), OnMap(InMine({1.5f, -0.5f})), OnMap(InMine({1.5f, -0.9f}))});
    ASSERT_EQ(Transition().CurrentSceneIndex(), SceneIndex::Island);

    LookAtDoor(door);
    ASSERT_TRUE(IsShown(ViewConfigID::DungeonEntranceCursor));
    EXPECT_THAT(TimeLeftOnDoor(), testing::StartsWith("09:5")) << "it counts down from ten hours after the entry";

    RestartAt(morning.PlusHours(10.05));
    LookAtDoor(door);
    EXPECT_EQ(TimeLeftOnDoor(), "") << "fresh again";
    WalkAlong({OnMap(door.foot + out * 2.6f), OnMap(door.foot)});
    ASSERT_EQ(Transition().CurrentSceneIndex(), SceneIndex::Mine);
    EXPECT_FALSE(Keyed<PuzzleSwitch>("MineLeverA").IsOn());
    EXPECT_FALSE(Keyed<ActivateByItems>("MineShaftGate").Activated());
}

} // namespace
} // namespace Tolvan
