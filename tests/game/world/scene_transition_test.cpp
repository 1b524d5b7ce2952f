/*
 * Moves the player between the island and a small cave built in code, and checks the save, the
 * loading screen, the landing place, the dungeon's reset and its light. The fixture defines the
 * cave under its index, and BuildCave runs when that scene is loaded. GoTo asks the transition
 * model directly, while WalkInto puts the player into a zone that starts the move; both then wait
 * until the player has control.
 */
#include "content/island/places.h"
#include "content/scenes/zones.h"
#include "engine/physics/collider.h"
#include "engine/render/graphics.h"
#include "game/framework/views/views_system.h"
#include "game/world/scenes/dungeon_saves.h"
#include "game/world/scenes/scene_loading_view.h"
#include "game/world/scenes/scene_passages.h"
#include "game/world/sky/day_night_cycle.h"
#include "game/world/sky/day_night_cycle_model.h"
#include "support/game_test.h"

namespace Tolvan {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int cave = 9;
constexpr Vec3 caveMouth{0, -500, 0};
constexpr Vec3 caveWayOut{10, -500, 0};
constexpr Vec3 cavePortal{0, -500, 10};
constexpr Vec3 caveHall{-10, -500, 0};

// The record that a Lever saves: Fields names what is written and read back, so a new member must
// be listed there to be kept.
struct LeverData {
    bool pulled = false;
    void Fields(auto& field) { field("pulled", pulled); }
};
using Lever = RecordSaver<LeverData>;

Node& AddAt(Node& root, std::string name, Vec3 position) {
    Node& node = root.AddChild(std::move(name));
    node.SetPosition(position);
    return node;
}

Routine BuildCave(SceneLoad& load) {
    Node& root = load.Root();
    // The box is 2 high and centred one below the mouth, so its top lies at y = -500, level with
    // the mouth, the hall and both zones.
    AddAt(root, "Floor", caveMouth - Axis::up).Add<BoxCollider>().size = {40, 2, 40};
    // Half the progress is reported and a frame is given up before the rest is built, so the first
    // test can catch the loading bar at 0.5.
    co_await load.Built(0.5f);
    co_await NextFrame();

    auto& exit = root.Add<SceneExit>();
    exit.exitID = "Mouth";
    exit.exitPoint = AddAt(root, "Mouth", caveMouth);
    root.Add<SceneExitRecorder>().allSceneExits = {exit};

    auto& wayOut = root.Add<SceneEntrance>();
    wayOut.entranceToSceneIndex = SceneIndex::Island;
    wayOut.detectPlayerZone = AddZone(root, "WayOut", caveWayOut, Vec3{2});

    auto& portal = root.Add<Teleport>();
    portal.teleportPoint = AddAt(root, "Hall", caveHall);
    portal.detectPlayerZone = AddZone(root, "Portal", cavePortal, Vec3{2});

    root.Add<DungeonSavesController>().savers = {root.AddChild("CaveLever").Add<Lever>()};
}

class SceneTransitionTest : public GameTest {
protected:
    SceneTransitionTest() { Scenes::Instance().Define(cave, {"Cave", BuildCave}); }

    static SceneTransitionModel& Transition() { return *Models().sceneTransitionModel; }
    static bool& LeverIsPulled() { return Top().FindBelow<Lever>()->data.pulled; }
    static Vec3 PlayerPosition() { return Models().playerGO->Position(); }

    static void GoTo(int scene, std::string_view exit = {}) {
        Transition().TransitScene(scene, exit);
        RunUntilControl();
    }

    // The frames let the zone start its move before the wait for control begins.
    static void WalkInto(Vec3 zone) {
        PutPlayerAt(zone);
        RunFrames(3);
        RunUntilControl();
    }
};

MATCHER_P(IsAbout, place, "") {
    return glm::distance(arg, place) < 1;
}

TEST_F(SceneTransitionTest, AMoveSavesCoversTheScreenAndHoldsThePlayerUntilTheExit) {
    const Vec3 onIsland = PlayerPosition();
    Transition().OnSceneTransitionStarted.Add(this, Noting("started"));
    Transition().OnSceneTransitionFinished.Add(this, Noting("finished"));

    // A move to the scene the player is already in does not start a transition.
    Transition().TransitScene(SceneIndex::Island, {});
    EXPECT_FALSE(Transition().IsSceneTransition());

    // The second call comes while the first move is under way and must change nothing: one start,
    // one finish and one lever are expected below.
    Transition().TransitScene(cave, "Mouth");
    Transition().TransitScene(cave, "Mouth");
    // The save is made as the move is asked for and does not yet name the cave, 9. The raw string
    // keeps its backslashes because the record is JSON text inside a JSON string, where quotes are
    // escaped.
    EXPECT_THAT(Contents("slot-1.json"), HasSubstr(R"(\"currentSceneIndex\":2)"));
    RunFrames(2);
    EXPECT_FLOAT_EQ(Top().FindBelow<SceneLoadingView>()->FillImage().FillAmount(), 0.5f);
    EXPECT_EQ(PlayerPosition(), onIsland);

    RunUntilControl();
    RunSeconds(1);
    EXPECT_THAT(TakeTrace(), ElementsAre("started", "finished"));
    EXPECT_THAT(PlayerPosition(), IsAbout(caveMouth));
    EXPECT_EQ(Top().FindAllBelow<Lever>().size(), 1);
    EXPECT_FALSE(Views().IsShow(ViewConfigID::SceneLoading));

    WalkInto(cavePortal);
    EXPECT_THAT(PlayerPosition(), IsAbout(caveHall));

    WalkInto(caveWayOut);
    EXPECT_EQ(Transition().CurrentSceneIndex(), SceneIndex::Island);
    EXPECT_THAT(PlayerPosition(), IsAbout(Places::start.position));
    EXPECT_EQ(std::ranges::count(Transition().CurrentSceneExits(), Ref<SceneExit>()), 0);
}

TEST_F(SceneTransitionTest, TheLoadingScreenFollowsTheTitleWithNoFrameBetween) {
    // Frames run one at a time, and the view is checked right after the one in which the index
    // changed.
    Start();
    while (Scenes::Instance().CurrentIndex() != SceneIndex::Main) RunFrames();
    EXPECT_TRUE(Views().IsShow(ViewConfigID::SceneLoading));
}

TEST_F(SceneTransitionTest, AnExitThatIsNowhereFallsBackWithAnErrorLine) {
    Transition().defaultSceneDefaultExitPoint = {};
    // The ID differs from "Mouth" in case alone, which is enough to miss it. With the default
    // point cleared too, the player lands at the origin.
    GoTo(cave, "mouth");
    EXPECT_THAT(TakeErrors(), ElementsAre("Error: Can't find default position for scene with index 9",
                                          "Error: can't find default exit point for scene with index 9."));
    EXPECT_THAT(PlayerPosition(), IsAbout(Vec3{0}));
}

// The visit at 11 hours finds a fresh lever though the one at 9 was just two hours before, so the
// time counts from the first entry. The last part restarts inside the cave, where five days change
// nothing.
TEST_F(SceneTransitionTest, ADungeonIsFreshTenHoursAfterItWasFirstEnteredButNotUnderThePlayersFeet) {
    const LocalTime first = LocalTime::FromDate(2030, 1, 1);
    const auto visitAfter = [&](double hours) {
        GoTo(SceneIndex::Island);
        LocalClock::Set(first.PlusHours(hours));
        GoTo(cave, "Mouth");
        // Returns how the lever was found and leaves it pulled for the next visit.
        return std::exchange(LeverIsPulled(), true);
    };
    EXPECT_FALSE(visitAfter(0));
    EXPECT_TRUE(visitAfter(9));
    EXPECT_FALSE(visitAfter(11));

    Engine::Instance().Quit();
    Start();
    // The cave is defined again for the new start, before the saved scene is loaded.
    Scenes::Instance().Define(cave, {"Cave", BuildCave});
    LocalClock::Set(first.PlusDays(5));
    RunUntilControl();
    EXPECT_TRUE(LeverIsPulled());
    EXPECT_THAT(PlayerPosition(), IsAbout(caveMouth));
}

TEST_F(SceneTransitionTest, ADungeonKeepsItsOwnLightWhileTheClockRunsOn) {
    Top().FindBelow<DayNightCycle>()->dungeonLightDatas = {{cave, 0}};
    // A reference, so it follows the live fog, while midnight is a copy to compare with.
    const Fog& fog = Graphics::Instance().fog;
    Models().dayNightCycleModel->SetTime(0);
    const Color midnight = fog.color;

    GoTo(cave, "Mouth");
    Models().dayNightCycleModel->SetTime(0.5f);
    EXPECT_EQ(fog.color, midnight);
    GoTo(SceneIndex::Island);
    EXPECT_GT(fog.color.g, midnight.g + 0.3f);
}

TEST_F(SceneTransitionTest, AGameSavedInNoContentSceneStartsOnTheBeach) {
    for (const int lost : {SceneIndex::Main, 77}) {
        // Away from the start, so that landing on the beach cannot pass merely because the player
        // never moved.
        PutPlayerAt(Places::mid.position);
        Transition().SetCurrentSceneIndex(lost);
        Restart();
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("starts in the open world")));
        EXPECT_EQ(Transition().CurrentSceneIndex(), SceneIndex::Island);
        EXPECT_THAT(PlayerPosition(), IsAbout(Places::start.position));
    }
}

} // namespace
} // namespace Tolvan
