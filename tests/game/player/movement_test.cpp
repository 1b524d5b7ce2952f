/*
 * Walks, floods and relocates the real player, and checks what the water detector reports, how
 * view, hit box and speed react, which sounds the feet make and what a saved place restores. Most
 * tests set a water depth, let time pass for the change to settle, and then read the state or the
 * trace of events. Depth is measured from the ground up, so a negative one means dry land.
 */
#include "content/island/places.h"
#include "engine/render/camera.h"
#include "game/player/damage/player_damageable.h"
#include "game/player/movement/footsteps.h"
#include "game/player/movement/player_swim_controller.h"
#include "kits/character/character_saver.h"
#include "support/player_test.h"

namespace Tolvan {
namespace {

class MovementTest : public PlayerTest {
protected:
    // Gives each of the eight clips a readable name in the trace. The map is copied into the
    // listener because it is local to this call, and at() throws for a clip that is not among
    // them, so an unexpected sound does not go unnoticed.
    void ListenToFeet() {
        const auto& feet = *Models().playerGO->Get<PlayerFoostepsEffect>();
        const std::map<AudioClip, std::string> names{{feet.groundStep1, "step 1"}, {feet.groundStep2, "step 2"},
                                                     {feet.waterStep1, "wade 1"},  {feet.waterStep2, "wade 2"},
                                                     {feet.waterSwim1, "swim 1"},  {feet.waterSwim2, "swim 2"},
                                                     {feet.fallGround, "thud"},    {feet.fallWater, "splash"}};
        Audio::Instance().OnOneShot.Add(this, [names](const AudioClip& clip, const Node&) { Note(names.at(clip)); });
    }

    static float EyeHeight() { return Camera::Main()->GetNode().LocalPosition().y; }

    static Vec2 OnTheMap() { return OnMap(Models().playerGO->Position()); }
};

TEST_F(MovementTest, TheDetectorTellsOfEachChangeInOrderAndWaterUnderTheGroundIsNone) {
    WaterDetector& detector = *Models().playerWaterDetector;
    detector.OnIsInWaterChanged.Add(this, Noting("water"));
    detector.OnIsSwimChanged.Add(this, Noting("swim"));
    detector.OnCurrentDepthChanged.Add(this, Noting("depth"));
    // Water whose surface lies below the ground must not raise a single event.
    Flood(-0.1f);
    EXPECT_EQ(TakeTrace(), Lines{});
    Flood(15);
    RunSeconds(1);
    // One "depth" although a whole second has passed: the event marks a change and is not repeated
    // each frame.
    EXPECT_EQ(TakeTrace(), (Lines{"water", "depth", "swim"}));
    // The flood is 15 deep, but the detector reports no more than 10.
    EXPECT_EQ(detector.CurrentDepth(), 10);
    // Switching the detector off takes back everything it had announced, within the call itself,
    // and the depth is told last.
    detector.SetEnabled(false);
    EXPECT_EQ(TakeTrace(), (Lines{"water", "swim", "depth"}));
}

TEST_F(MovementTest, WaterSinksTheViewAndTheHitBoxAndOnlyDeepWaterSlows) {
    const float swimDepth = Models().playerWaterDetector->swimDepth;
    const float dryEyes = EyeHeight();
    const Node& hitBox = Models().playerGO->FindBelow<PlayerDamageable>()->GetNode();
    // Wading at 0.3 sinks the player by that much at full speed. At 4 the sinking stops at the
    // swim depth and the speed falls to 2.5. The dry row comes last to show that both effects are
    // undone.
    for (const auto [depth, sunk, speed] : {std::tuple{0.3f, 0.3f, 4.2f}, {4, swimDepth, 2.5f}, {-1, 0, 4.2f}}) {
        Flood(depth);
        RunSeconds(1);
        EXPECT_NEAR(EyeHeight(), dryEyes - sunk, 0.01f);
        EXPECT_NEAR(hitBox.LocalPosition().y, -sunk, 0.01f);
        // The point that others aim at sits 1 above the player's origin and has to sink with the
        // body.
        EXPECT_NEAR(Models().playerGO->Get<Target>()->TargetOffsetY(), 1 - sunk, 0.01f);
        stick->push = {0, 1};
        RunSeconds(0.3);
        EXPECT_NEAR(PlayerLocomotion().Velocity().z, speed, 0.02f);
        stick->push = Vec2{0};
    }

    Flood(4);
    RunSeconds(1);
    // Switched off while the water is still there, the controller must leave neither a lowered
    // view nor a slowed walk behind.
    Top().FindBelow<PlayerSwimController>()->GetNode().SetActive(false);
    RunFrames();
    EXPECT_NEAR(EyeHeight(), dryEyes, 0.01f);
    EXPECT_FALSE(PlayerLocomotion().GetAbility<SpeedChange>(AbilityIndex::Swim)->IsActive());
}

TEST_F(MovementTest, StepsAndLandingsSoundLikeWhatIsUnderfoot) {
    ListenToFeet();
    // The map is walked in rising depth: dry, wading, swimming. Each entry expects two alternating
    // steps and then one landing.
    const std::map<float, Lines> heard{{-1, {"step 1", "step 2", "thud"}},
                                       {0.3f, {"wade 1", "wade 2", "splash"}},
                                       {4, {"swim 1", "swim 2", "splash"}}};
    for (const auto& [depth, sounds] : heard) {
        Flood(depth);
        stick->push = {0, 1};
        while (Models().playerGO->Position().z < home.z + 4.1f) RunFrames();
        stick->push = Vec2{0};
        PlayerLocomotion().StartAbility(*PlayerLocomotion().GetAbility<JumpAbility>(AbilityIndex::Jump));
        RunSeconds(1);
        // Raised by hand, so that the landing sound does not depend on a real fall of the right
        // length.
        PlayerLocomotion().OnLand.Raise(0.2f);
        EXPECT_EQ(TakeTrace(), sounds);
    }
}

TEST_F(MovementTest, ThePlayerIsBackWhereTheyStoodAfterARestart) {
    PlayerLocomotion().SetPositionAndRotation(Places::mid.position, FromEuler({0, 250, 0}));
    Restart();
    AwaitControl();
    // Only the place on the map is compared; the height is left out.
    EXPECT_EQ(OnTheMap(), OnMap(Places::mid.position));
    EXPECT_NEAR(PlayerLocomotion().Heading(), 250, 0.01f);
}

TEST_F(MovementTest, ASavedPlaceThatIsNoneLeavesThePlayerAtTheStart) {
    Launch();
    AwaitControl();
    // In turn: no position, a position without z, an x far off any map, a y too large for a float,
    // and a place deep below the ground with an absurd heading.
    for (const char* record :
         {R"({"heading":90})", R"({"position":{"x":300,"y":20}})", R"({"position":{"x":1e30,"y":20,"z":300}})",
          R"({"position":{"x":300,"y":1e99,"z":300}})", R"({"position":{"x":300,"y":-3000,"z":300},"heading":1e38})"}) {
        Models().playerGO->Get<CharacterSaver>()->ApplyData(record);
        // Long enough for a wrongly accepted place to show itself as a fall, which the health
        // check would also catch.
        RunSeconds(2);
        EXPECT_LT(glm::distance(OnTheMap(), OnMap(Places::start.position)), 0.1f) << record;
        EXPECT_TRUE(Health().IsFull());
    }
}

} // namespace
} // namespace Tolvan
