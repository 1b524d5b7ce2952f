/*
 * Drives the character with a stick and a jump button over slopes, steps, walls, clefts and edges,
 * and checks its place, speed and landings. The ground is built per test from blocks or a height
 * field above the fixture's floor. The list of landings serves as a witness: while it stays empty,
 * the character has not fallen and landed, even where its place alone would look right.
 */
#include "character_test.h"
#include "engine/physics/mesh_collider.h"
#include "support/allocations.h"

namespace Tolvan {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;

class LocomotionTest : public CharacterTest {
protected:
    // Terrain of 1 m cells for 30 m around home, with its height as a function of the place.
    void Terrain(auto heightAt) const {
        // Sixty cells need 61 heights a side, hence the loops up to and including 60. The node is
        // moved back by 30 m, so sample 30 lies at home.
        const auto field = std::make_shared<HeightField>(60, 1.0f);
        for (int z = 0; z <= 60; ++z)
            for (int x = 0; x <= 60; ++x) field->Set(x, z, heightAt(Vec2{x - 30, z - 30}));
        Node& terrain = scenery.AddChild("Terrain");
        terrain.SetPosition(home - Vec3{30, 0, 30});
        terrain.Add<TerrainCollider>(field);
    }

    // It begins 2 m to the north.
    void Hill(float degrees) const {
        Terrain([degrees](Vec2 place) { return std::max(place.y - 2, 0.0f) * std::tan(glm::radians(degrees)); });
    }

    void ExpectAtRest() const {
        // Each frame is compared with the first place and not with the one before, so that a slow
        // creep adds up and shows.
        const Vec3 before = Place();
        for (int i = 0; i < 20; ++i) {
            RunFrames();
            ASSERT_LT(glm::distance(Place(), before), 1e-3f);
            ASSERT_TRUE(character.IsGrounded());
        }
    }
};

TEST_F(LocomotionTest, SpeedBuildsUpQuicklyAndTheActiveChangesMultiply) {
    stick.push = {1, 1};
    RunFrames();
    EXPECT_LT(glm::length(character.Velocity()), 2);
    RunSeconds(0.2);
    // The push {1, 1} is longer than 1, yet a diagonal walk is no faster than a straight one.
    EXPECT_NEAR(glm::length(character.Velocity()), 4.2f, 0.02f);

    character.AddAbility<SpeedChange>(3).multiplier = 2;
    character.AddAbility<SpeedChange>(8).multiplier = 0.25f;
    // Index 0 holds the jump, so asking for another type there gives null.
    EXPECT_EQ(character.GetAbility<SpeedChange>(0), nullptr);
    for (const int index : {3, 8}) character.StartAbility(*character.GetAbility<SpeedChange>(index));
    RunSeconds(0.2);
    // Both changes are active: 4.2 * 2 * 0.25 = 2.1.
    EXPECT_NEAR(glm::length(character.Velocity()), 2.1f, 0.02f);
    EXPECT_EQ(AllocationsDuring([] { RunFrames(5); }), 0);
}

TEST_F(LocomotionTest, ASlopeIsWalkedUpAcrossAndDownAtAnEvenPaceWithoutLeavingIt) {
    Hill(48);
    character.walkSpeed = 7.5f;
    // The hill is (5 - 2) * tan 48° = 3.3 m high here, so this is just above it.
    PutAt({0, 3.6f, 5});
    for (const Vec2 push : {Vec2{0, 1}, Vec2{1, 0}, Vec2{-0.6f, -0.8f}}) {
        stick.push = push;
        RunSeconds(0.6);
        for (int i = 0; i < 25; ++i) {
            RunFrames();
            ASSERT_NEAR(glm::length(character.Velocity()), 7.5f, 0.1f);
            // Seen from above, the way may differ from the push by less than 3 degrees, so the
            // slope does not pull a walk across it downhill.
            ASSERT_GT(glm::dot(glm::normalize(OnMap(character.Velocity())), push), 0.999f);
        }
        stick.push = Vec2{0};
        RunSeconds(0.3);
        ExpectAtRest();
    }
    EXPECT_THAT(landings, IsEmpty());
}

TEST_F(LocomotionTest, ASteepSlopeCannotBeWalkedOrJumpedUpAndIsSlidDownUnhurt) {
    Hill(54);
    stick.push = {0, 1};
    RunSeconds(1);
    ExpectAtRest();
    stick.push = {0.3f, 1};
    for (int i = 0; i < 500; ++i) {
        if (i % 3 == 0) jumpButton.Tap();
        RunFrames();
        // A jump from the flat foot of the hill gains about 1.1 m. Jumps that gained height from
        // the slope would add up and pass this limit.
        ASSERT_LT(Place().y, 1.3f);
    }

    PutAt({0, 14.2f, 12});
    RunSeconds(4);
    EXPECT_LT(Place().y, 0.1f);
    // It came down nearly 14 m, but sliding must not be counted as a fall from that height.
    EXPECT_LT(landings.back(), 2.5f);
}

TEST_F(LocomotionTest, TheLineBetweenAWalkableSlopeAndOneJustTooSteepIsFollowedWithoutSlipping) {
    for (const float steeper : {0.25f, 0.4f, 0.6f}) {
        for (const float sideways : {0.02f, 0.1f, 0.3f}) {
            Clear();
            // Left of x = 0 the slope is atan 1.17 = 49.5 degrees. To the right the sideways part
            // makes it steeper, 50.1 degrees for 0.25 and 52.7 for 0.6. The 40 m keep the low end
            // above the floor.
            Terrain([steeper](Vec2 place) { return 40 + place.y * 1.17f + std::max(place.x, 0.0f) * steeper; });
            PutAt({-0.2f, 40.5f, 0});
            stick.push = {sideways, 1};
            RunSeconds(2);
            EXPECT_THAT(landings, IsEmpty()) << steeper << " " << sideways;
            EXPECT_GT(Place().z, 4.5f);
        }
    }
}

TEST_F(LocomotionTest, StepsAreClimbedUpToKneeHeightAtAnyPaceAndAngle) {
    for (const float height : {0.1f, 0.3f, 0.45f, 0.5f}) {
        for (const Vec2 push : {Vec2{0, 1}, Vec2{0, 0.15f}, Vec2{0.9f, 0.3f}}) {
            SCOPED_TRACE(fmt::format("{} m at {}, {}", height, push.x, push.y));
            Clear();
            // The near face is at z 1 and the top at the given height. Even the weakest push,
            // 0.15, reaches it in 3 s at about 0.6 m/s.
            Block({0, height / 2, 21}, {80, height, 40});
            stick.push = push;
            RunSeconds(3);
            // The limit lies between 0.45 and 0.5 m, so the highest block stops the walker and it
            // stays on the floor.
            EXPECT_NEAR(Place().y, height < 0.46f ? height : 0, 0.02f);
            stick.push = -push;
            RunSeconds(3);
            EXPECT_NEAR(Place().y, 0, 0.02f);
            EXPECT_THAT(landings, IsEmpty());
        }
    }
}

TEST_F(LocomotionTest, TheViewGlidesUpStairsAndThroughALowDoor) {
    for (const float stair : {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f})
        Block({0, stair * 0.3f - 0.15f, 11 + stair * 0.35f}, {4, 0.3f, 20});
    // The stairs end at 1.8 m. This sill reaches up to 1.94 and the lintel begins at 3.9, which
    // leaves 1.96 m to pass through.
    Block({0, 1.87f, 6}, {4, 0.14f, 0.2f});
    Block({0, 4.4f, 6}, {4, 1, 0.2f});
    stick.push = {0, 1};
    for (int i = 0; i < 120; ++i) {
        const float before = view.GetNode().Position().y;
        RunFrames();
        ASSERT_LT(std::abs(view.GetNode().Position().y - before), 0.12f);
    }
    EXPECT_GT(Place().z, 9);
    EXPECT_THAT(landings, IsEmpty());
}

TEST_F(LocomotionTest, ItSlidesAlongWallsRestsInACornerAndWalksOutAgain) {
    // The cubes form one wall with seams between them. Catching on a seam would show as a loss of
    // sideways speed.
    for (const float x : {0.0f, 1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f}) Block({x, 1, 1}, {1, 2, 1});
    Block({6, 1, 0}, {0.2f, 2, 12}, {0, 60, 0});
    stick.push = {0.6f, 0.8f};
    RunSeconds(0.3);
    for (int i = 0; i < 50; ++i) {
        RunFrames();
        ASSERT_NEAR(character.Velocity().x, 0.6f * 4.2f, 0.05f);
    }
    RunSeconds(2);
    ExpectAtRest();
    stick.push = {-1, 0};
    RunSeconds(2);
    EXPECT_LT(Place().x, -1);
}

TEST_F(LocomotionTest, ACleftBetweenSteepSidesCanBeStoodInWalkedAlongAndJumpedFrom) {
    Terrain([](Vec2 place) { return 10 + std::abs(place.x) * 2 + place.y * 0.3f; });
    // Both sides rise at 63 degrees, too steep to stand on. It drops 2 m onto one of them and must
    // come to rest at the bottom.
    PutAt({1, 14, 0});
    RunSeconds(2);
    ExpectAtRest();
    stick.push = {0.3f, 1};
    RunSeconds(2);
    EXPECT_GT(Place().z, 6);
    jumpButton.Tap();
    RunFrames(3);
    EXPECT_FALSE(character.IsGrounded());
}

TEST_F(LocomotionTest, ItGetsOutOfABlockAndFromUnderTheGroundOrTheSea) {
    Block({0.2f, 1, 0}, {1, 2, 3});
    RunFrames();
    // The block reaches from x -0.3 to 0.7, so the short way out is to the west, to half a body's
    // width beyond its face.
    EXPECT_LT(Place().x, -0.64f);
    Clear();
    Hill(30);
    PutAt({0, 0, 22});
    EXPECT_NEAR(Place().y, 11.6f, 0.2f);
    ExpectAtRest();

    Block({0, 5, 0}, {60, 10, 60});
    PutAt({0, 1, 0});
    RunSeconds(1);
    EXPECT_NEAR(Place().y, 10, 0.02f);
}

TEST_F(LocomotionTest, AJumpIsHeardInAFrameWithoutAStepAndALittleEarlyOrLate) {
    jumpButton.Tap();
    // So short a frame may pass without a physics step, and the tap must be kept for the next one.
    engine.RunFrame(0.001);
    RunSeconds(0.6);
    ASSERT_THAT(landings, IsEmpty());
    // It is still in the air here. This early tap is kept until it lands and gives the second of
    // the two landings.
    jumpButton.Tap();
    RunSeconds(2);
    EXPECT_THAT(landings, ElementsAre(FloatNear(1.1f, 0.03f), FloatNear(1.1f, 0.03f)));
    EXPECT_FALSE(jump.IsActive());

    // A tap 3 frames after the edge still jumps, so the fall is nearly 3 + 1.1 m. After 12 frames
    // it is too late, and only the 3 m drop is left.
    for (const auto [framesLate, fall] : {std::pair{3, 3.9f}, std::pair{12, 2.9f}}) {
        Clear();
        Block({0, 1.5f, 0}, {2, 3, 2});
        PutAt({0, 3, 0});
        stick.push = {0, 1};
        while (character.IsGrounded()) RunFrames();
        jumpButton.Tap(framesLate);
        RunSeconds(2);
        EXPECT_THAT(landings, ElementsAre(FloatNear(fall, 0.2f)));
    }
}

TEST_F(LocomotionTest, BeingPutSomewhereIsNoFallAndAtTimeScaleZeroItHangsThere) {
    PutAt({0, 100, 0});
    RunSeconds(2);
    PutAt({5, 0.9f, 0}, 90);
    // It was put 0.9 m up and must be set down on the floor at once. The fall begun at 100 m is
    // forgotten.
    EXPECT_THAT(Place(), IsNear(Vec3{5, 0.01f, 0}));
    EXPECT_THAT(landings, IsEmpty());

    character.SetTimeScale(0);
    PutAt({0, 120, 0}, 90);
    stick.push = {0, 1};
    character.Turn(30);
    RunSeconds(1);
    EXPECT_THAT(Place(), IsNear(Vec3{0, 120, 0}));
    EXPECT_NEAR(character.Heading(), 90, 1e-3);
    character.SetTimeScale(1);
    RunSeconds(5);
    EXPECT_THAT(landings, ElementsAre(FloatNear(120, 0.05f)));
}

TEST_F(LocomotionTest, FallingOutOfTheWorldLeadsBackToTheLastGroundOrElseToAListener) {
    character.OnLost.Add(this, Noting("lost"));
    // The floor ends at x 200, so facing east it walks over the edge in about a quarter of a
    // second.
    PutAt({199, 0, 0}, 90);
    stick.push = {0, 1};
    RunSeconds(1);
    stick.push = Vec2{0};
    RunSeconds(2);
    EXPECT_NEAR(Place().x, 200, 0.5f);
    ExpectAtRest();
    EXPECT_THAT(landings, IsEmpty());
    EXPECT_THAT(TakeTrace(), IsEmpty());

    // With the floor gone there is no ground to lead it back to, so the listener is told.
    floor.Destroy();
    RunSeconds(4);
    EXPECT_THAT(TakeTrace(), testing::Contains("lost"));
}

} // namespace
} // namespace Tolvan
