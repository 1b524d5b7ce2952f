#include "content/dungeons/mine_plan.h"
#include "content/scenes/dungeon_doors.h"
#include "engine/navigation/navigation.h"
#include "game/world/puzzles/item_gates.h"
#include "game/world/puzzles/puzzle_switches.h"
#include "game/world/scenes/dungeon_saves.h"
#include "game/world/scenes/scene_passages.h"
#include "kits/saving/saver.h"
#include "support/game_test.h"

namespace Tolvan {
namespace {

using testing::UnorderedElementsAreArray;

const LocalTime firstVisit = LocalTime::FromDate(2030, 3, 1).PlusHours(9);

MATCHER_P(IsAbout, place, "") {
    return glm::distance(arg, place) < 1;
}

class DungeonsTest : public GameTest {
protected:
    DungeonsTest() { LocalClock::Set(firstVisit); }

    static SceneTransitionModel& Transition() { return *Models().sceneTransitionModel; }
    static Vec3 PlayerPosition() { return Models().playerGO->Position(); }

    static void GoTo(int scene, std::string_view exit) {
        Transition().TransitScene(scene, exit);
        RunUntilControl();
    }

    static Vec3 InMine(Vec2 cells) { return MinePlan::origin + Vec3{cells.x, 0, cells.y} * Model::dungeonCell; }

    template <class T>
    static T& Find(std::string_view name) {
        for (const Ref<T>& found : Top().FindAllBelow<T>())
            if (found->Key() == name) return *found;
        ADD_FAILURE() << "no " << name;
        return *Top().FindBelow<T>();
    }

    static bool Reaches(Vec3 from, Vec3 to) {
        std::vector<Vec3> corners;
        return Navigation::Instance().FindPath(from, to, corners) == PathStatus::Complete;
    }
};

TEST_F(DungeonsTest, TheMinesDoorLeadsDownAndItsWayOutBackUpBesideIt) {
    const DungeonDoor door = DungeonDoors().front();
    PutPlayerAt(door.foot + FromEuler({0, door.heading, 0}) * Axis::forward * 0.9f);
    RunFrames(3);
    RunUntilControl();
    EXPECT_EQ(Transition().CurrentSceneIndex(), SceneIndex::Mine);
    EXPECT_THAT(PlayerPosition(), IsAbout(InMine(MinePlan::arrival)));

    PutPlayerAt(InMine(Vec2{MinePlan::wayUp.x, MinePlan::wayUp.z} + 0.5f));
    RunFrames(3);
    RunUntilControl();
    EXPECT_EQ(Transition().CurrentSceneIndex(), SceneIndex::Island);
    EXPECT_LT(glm::distance(PlayerPosition(), door.foot), 6.0f);
    RunSeconds(1);
    EXPECT_EQ(Transition().CurrentSceneIndex(), SceneIndex::Island) << "the exit lies outside the way down";
}

TEST_F(DungeonsTest, EverySaverOfTheMineIsLeftToItsReset) {
    GoTo(SceneIndex::Mine, MinePlan::arrivalID);
    const Node& mine = Top().FindBelow<DungeonSavesController>()->GetNode();
    std::vector<Saver*> inScene;
    for (const Ref<Saver>& saver : mine.FindAllBelow<Saver>()) inScene.push_back(saver.Get());
    std::vector<Saver*> listed;
    for (const Ref<Saver>& saver : Top().FindBelow<DungeonSavesController>()->savers) listed.push_back(saver.Get());
    EXPECT_FALSE(listed.empty());
    EXPECT_THAT(listed, UnorderedElementsAreArray(inScene));
}

TEST_F(DungeonsTest, CreaturesFindTheirWayUnderGroundButNotThroughAClosedGate) {
    GoTo(SceneIndex::Mine, MinePlan::arrivalID);
    KeepCreaturesAway();
    const Vec3 gallery = InMine({0.5f, 6.5f});
    PutPlayerAt(gallery);
    SettleNavigation();
    EXPECT_TRUE(Reaches(InMine(MinePlan::arrival), gallery));
    const Vec3 beyondGate = InMine({1.5f, 9.5f});
    EXPECT_FALSE(Reaches(gallery, beyondGate));

    for (const char* lever : {"MineLeverA", "MineLeverB", "MineLeverC"}) Find<PuzzleSwitch>(lever).Switch();
    EXPECT_TRUE(Find<PuzzleMovingMechanism>("MineGalleryGate").IsOn());
    RunSeconds(2);
    SettleNavigation();
    EXPECT_TRUE(Reaches(gallery, beyondGate));
}

TEST_F(DungeonsTest, APuzzleStaysSolvedAcrossARestartInsideTheDungeonAndIsFreshTenHoursAfterTheFirstVisit) {
    GoTo(SceneIndex::Mine, MinePlan::arrivalID);
    for (const char* lever : {"MineLeverA", "MineLeverB", "MineLeverC"}) Find<PuzzleSwitch>(lever).Switch();
    RunSeconds(2);
    const Node& bars = *Find<PuzzleMovingMechanism>("MineGalleryGate").puzzleMovingObject->movingObject;
    const Vec3 open = bars.LocalPosition();
    ASSERT_GT(open.y, 4.0f);

    RestartAt(firstVisit.PlusHours(1));
    ASSERT_EQ(Transition().CurrentSceneIndex(), SceneIndex::Mine);
    auto& gate = Find<PuzzleMovingMechanism>("MineGalleryGate");
    EXPECT_TRUE(gate.IsOn());
    EXPECT_THAT(gate.puzzleMovingObject->movingObject->LocalPosition(), IsNear(open)) << "standing open at once";
    EXPECT_TRUE(Find<PuzzleSwitch>("MineLeverC").IsOn());

    GoTo(SceneIndex::Island, MinePlan::islandExitID);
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
