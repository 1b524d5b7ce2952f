/*
 * Takes the player through the mine, the temple depths and the hold, and checks their doors,
 * savers, navigation and the timed reset of their puzzles. One table describes the dungeons, and
 * the parameterized tests run once for each of its rows. The fixture sets the local clock before a
 * test enters a scene, and the reset test moves the clock on from that first visit. Nodes are
 * looked up again after a scene change or a restart, and only plain values are carried across it.
 */
#include "content/dungeons/hold_plan.h"
#include "content/dungeons/mine_plan.h"
#include "content/dungeons/temple_plan.h"
#include "content/scenes/dungeon_doors.h"
#include "engine/navigation/navigation.h"
#include "game/world/enemies/enemies_spawner.h"
#include "game/world/puzzles/item_gates.h"
#include "game/world/puzzles/puzzle_switches.h"
#include "game/world/scenes/dungeon_saves.h"
#include "game/world/scenes/scene_passages.h"
#include "kits/saving/saver.h"
#include "support/game_test.h"

namespace Tolvan {
namespace {

using testing::UnorderedElementsAreArray;

// Each dungeon, with a spot in the room behind its first gate, and what opens that gate.
struct Dungeon {
    int sceneIndex;
    std::string_view arrivalID;
    std::string_view islandExitID;
    Vec3 origin;
    CellArea wayUp;
    // Both spots are in cells from the origin, x along the world's x axis and y along its z axis,
    // so {0.5, 6.5} lies half a cell across and six and a half cells in.
    Vec2 beforeGate;
    Vec2 beyondGate;
    std::string_view gate;
    // Each of these is thrown before the gate is expected to be on; for the hold that means levers
    // A and C.
    std::vector<std::string_view> switches;
};

const std::vector<Dungeon> dungeons{
    {SceneIndex::Mine,
     MinePlan::arrivalID,
     MinePlan::islandExitID,
     MinePlan::origin,
     MinePlan::wayUp,
     {0.5f, 6.5f},
     {1.5f, 9.5f},
     "MineGalleryGate",
     {"MineLeverA", "MineLeverB", "MineLeverC"}},
    {SceneIndex::TempleDepths,
     TemplePlan::arrivalID,
     TemplePlan::islandExitID,
     TemplePlan::origin,
     TemplePlan::wayUp,
     {1.5f, 5.5f},
     {1.5f, 9.5f},
     "TempleHallGate",
     {"TempleGong"}},
    {SceneIndex::Hold,
     HoldPlan::arrivalID,
     HoldPlan::islandExitID,
     HoldPlan::origin,
     HoldPlan::wayUp,
     {0.5f, 6},
     {1.5f, 9.5f},
     "HoldCargoGate",
     {"HoldLeverA", "HoldLeverC"}},
};

// GoogleTest finds this by argument-dependent lookup and names a failing dungeon by its arrival ID
// instead of dumping the struct's bytes.
void PrintTo(const Dungeon& dungeon, std::ostream* out) {
    *out << dungeon.arrivalID;
}

const LocalTime firstVisit = LocalTime::FromDate(2030, 3, 1).PlusHours(9);

MATCHER_P(IsAbout, place, "") {
    return glm::distance(arg, place) < 1;
}

class DungeonsTest : public GameTest {
protected:
    // Set before the test body runs, so that the first entry into a dungeon happens at a known
    // hour.
    DungeonsTest() { LocalClock::Set(firstVisit); }

    static SceneTransitionModel& Transition() { return *Models().sceneTransitionModel; }
    static Vec3 PlayerPosition() { return Models().playerGO->Position(); }

    static void GoTo(int scene, std::string_view exit) {
        Transition().TransitScene(scene, exit);
        RunUntilControl();
    }

    static Vec3 InMine(Vec2 cells) { return In(MinePlan::origin, cells); }
    static Vec3 In(Vec3 origin, Vec2 cells) { return origin + Vec3{cells.x, 0, cells.y} * Model::dungeonCell; }

    template <class T>
    static T& Find(std::string_view name) {
        for (const Ref<T>& found : Top().FindAllBelow<T>())
            if (found->Key() == name) return *found;
        // The failure is recorded without ending the test, and since a reference has to be
        // returned, the first T in the tree stands in for the missing one.
        ADD_FAILURE() << "no " << name;
        return *Top().FindBelow<T>();
    }

    // A partial path, one that ends at a closed gate for instance, counts as not reaching.
    static bool Reaches(Vec3 from, Vec3 to) {
        std::vector<Vec3> corners;
        return Navigation::Instance().FindPath(from, to, corners) == PathStatus::Complete;
    }
};

class EachDungeonTest : public DungeonsTest, public testing::WithParamInterface<Dungeon> {};

TEST_P(EachDungeonTest, ItsDoorLeadsDownAndItsWayOutBackUpBesideIt) {
    const Dungeon& dungeon = GetParam();
    const std::vector<DungeonDoor> doors = DungeonDoors();
    const auto door = std::ranges::find(doors, dungeon.sceneIndex, &DungeonDoor::sceneIndex);
    const Vec3 step = door->foot + FromEuler({0, door->heading, 0}) * Axis::forward * 0.9f;
    PutPlayerAt(step + Axis::up * 0.2f);
    // A few frames let the step onto the door take effect before the wait for control; without
    // them the wait could end while the player still stands on the island.
    RunFrames(3);
    RunUntilControl();
    ASSERT_EQ(Transition().CurrentSceneIndex(), dungeon.sceneIndex);
    EXPECT_THAT(PlayerPosition(),
                IsAbout(Top().FindBelow<SceneExitRecorder>()->allSceneExits[0]->exitPoint->Position()));
    // Standing still for a second shows that the arrival spot does not itself set off the way back
    // up.
    RunSeconds(1);
    EXPECT_EQ(Transition().CurrentSceneIndex(), dungeon.sceneIndex) << "the arrival lies outside the way up";

    // Adding half a cell to both coordinates aims at the middle of the area's first cell: a corner
    // at (2, 3) would give (2.5, 3.5).
    PutPlayerAt(In(dungeon.origin, Vec2{dungeon.wayUp.x, dungeon.wayUp.z} + 0.5f));
    RunFrames(3);
    RunUntilControl();
    EXPECT_EQ(Transition().CurrentSceneIndex(), SceneIndex::Island);
    EXPECT_LT(glm::distance(PlayerPosition(), door->foot), 6.0f);
    RunSeconds(1);
    EXPECT_EQ(Transition().CurrentSceneIndex(), SceneIndex::Island) << "the exit lies outside the way down";
}

TEST_P(EachDungeonTest, EveryOneOfItsSaversIsLeftToItsReset) {
    GoTo(GetParam().sceneIndex, GetParam().arrivalID);
    const Node& root = Top().FindBelow<DungeonSavesController>()->GetNode();
    std::vector<Saver*> inScene;
    for (const Ref<Saver>& saver : root.FindAllBelow<Saver>()) inScene.push_back(saver.Get());
    std::vector<Saver*> listed;
    for (const Ref<Saver>& saver : Top().FindBelow<DungeonSavesController>()->savers) listed.push_back(saver.Get());
    // Two empty lists would match each other, so an empty one is ruled out first.
    EXPECT_FALSE(listed.empty());
    // Compares by address and by count, so a saver left out, listed twice or taken from elsewhere
    // fails.
    EXPECT_THAT(listed, UnorderedElementsAreArray(inScene));
}

TEST_P(EachDungeonTest, ItsCreaturesFindTheirWayButNotThroughAClosedGate) {
    const Dungeon& dungeon = GetParam();
    GoTo(dungeon.sceneIndex, dungeon.arrivalID);
    const Vec3 before = In(dungeon.origin, dungeon.beforeGate);
    PutPlayerAt(before);
    SettleNavigation();
    // Gives the spawners time to notice the player, who has just been put down before the gate.
    RunSeconds(2);
    const auto spawners = Top().FindAllBelow<EnemiesSpawner>();
    const auto near = std::ranges::find_if(spawners, [&](const Ref<EnemiesSpawner>& spawner) {
        return spawner->SpawnedEnemy() && glm::distance(spawner->SpawnedEnemy()->Position(), before) < 20;
    });
    ASSERT_NE(near, spawners.end()) << "a creature has come out near the player";
    EXPECT_TRUE(Reaches((*near)->SpawnedEnemy()->Position(), before));
    // The creature has served its purpose, and the rest of the test concerns the gate alone.
    KeepCreaturesAway();

    const Vec3 beyond = In(dungeon.origin, dungeon.beyondGate);
    EXPECT_FALSE(Reaches(before, beyond));
    for (const std::string_view key : dungeon.switches) Find<PuzzleSwitch>(key).Switch();
    EXPECT_TRUE(Find<PuzzleMovingMechanism>(dungeon.gate).IsOn());
    // The gate counts as on at once, but its bars need time to move. Navigation is settled after
    // that, so that it takes in the opened way and not bars still in their old place.
    RunSeconds(2);
    SettleNavigation();
    EXPECT_TRUE(Reaches(before, beyond));
}

INSTANTIATE_TEST_SUITE_P(Dungeons, EachDungeonTest, testing::ValuesIn(dungeons));

// The reset counts from the first visit and not from the last: the mine is entered at hours 0, 9
// and 10.1, with a restart inside it at hour 1. At 10.1 only 1.1 hours have passed since the entry
// before, yet the puzzle must be fresh.
TEST_F(DungeonsTest, APuzzleStaysSolvedAcrossARestartInsideTheDungeonAndIsFreshTenHoursAfterTheFirstVisit) {
    GoTo(SceneIndex::Mine, MinePlan::arrivalID);
    for (const char* lever : {"MineLeverA", "MineLeverB", "MineLeverC"}) Find<PuzzleSwitch>(lever).Switch();
    RunSeconds(2);
    const Node& bars = *Find<PuzzleMovingMechanism>("MineGalleryGate").puzzleMovingObject->movingObject;
    // Kept as a copy, because the restart replaces the node it is read from.
    const Vec3 open = bars.LocalPosition();
    ASSERT_GT(open.y, 4.0f);

    RestartAt(firstVisit.PlusHours(1));
    ASSERT_EQ(Transition().CurrentSceneIndex(), SceneIndex::Mine);
    auto& gate = Find<PuzzleMovingMechanism>("MineGalleryGate");
    EXPECT_TRUE(gate.IsOn());
    // No time is run after the restart, so bars that were still sliding up from their closed place
    // would fail here.
    EXPECT_THAT(gate.puzzleMovingObject->movingObject->LocalPosition(), IsNear(open)) << "standing open at once";
    EXPECT_TRUE(Find<PuzzleSwitch>("MineLeverC").IsOn());

    GoTo(SceneIndex::Island, MinePlan::islandExitID);
    // The clock is moved on while the player is on the island, so the next entry is what meets the
    // new time.
    LocalClock::Set(firstVisit.PlusHours(9));
    GoTo(SceneIndex::Mine, MinePlan::arrivalID);
    EXPECT_TRUE(Find<PuzzleMovingMechanism>("MineGalleryGate").IsOn()) << "not yet due";

    GoTo(SceneIndex::Island, MinePlan::islandExitID);
    LocalClock::Set(firstVisit.PlusHours(10.1));
    GoTo(SceneIndex::Mine, MinePlan::arrivalID);
    EXPECT_FALSE(Find<PuzzleMovingMechanism>("MineGalleryGate").IsOn()) << "fresh ten hours after the first visit";
    EXPECT_FALSE(Find<PuzzleSwitch>("MineLeverA").IsOn());
    EXPECT_FALSE(Find<ActivateByItems>("MineShaftGate").Activated());
}

} // namespace
} // namespace Tolvan
