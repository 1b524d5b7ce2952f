/*
 * Aims a builder at places around a fixed home and checks where the preview lands, whether it may
 * be placed, and which pieces hold the result. The preview follows an aim at once, without a frame
 * in between, and Place acts on the preview as it then is, so the order is choose, aim, place. The
 * fixture's listeners collect what was placed, the socket used and what was refused, and the tests
 * read those lists.
 */
#include "building_test.h"
#include "support/allocations.h"

namespace Tolvan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(BuildingTest, ThePreviewIsThereOnlyInPlacementModeWithAPieceAndTheModeIsAnnouncedWhenItChanges) {
    std::vector<BuildMode> modes;
    builder.OnBuildModeChanged.Add(this, [&modes](BuildMode mode) { modes.push_back(mode); });
    builder.SetMode(BuildMode::Placement);
    EXPECT_EQ(builder.Preview(), nullptr);
    // With no piece selected there is nothing to refuse, so Place does not even report a failure.
    builder.Place();
    EXPECT_THAT(failed, IsEmpty());

    builder.Select(builder.FindTemplate("Floor"));
    ASSERT_NE(builder.Preview(), nullptr);
    EXPECT_EQ(builder.Preview()->name, "Floor");
    EXPECT_EQ(builder.Preview()->State(), PieceState::Preview);
    // Setting the mode that is already on is not announced; otherwise the list below would hold
    // Placement twice.
    builder.SetMode(BuildMode::Placement);
    const Ref<BuildingPiece> preview = *builder.Preview();
    builder.SetMode(BuildMode::None);
    EXPECT_FALSE(preview);
    EXPECT_EQ(builder.Preview(), nullptr);
    EXPECT_THAT(modes, ElementsAre(BuildMode::Placement, BuildMode::None));
    EXPECT_EQ(builder.FindTemplate("Roof"), nullptr);
}

TEST_F(BuildingTest, AFloorSnapsToTheNearestFreeEdgeOfAFoundationWithinAThumbsReach) {
    BuildingPiece& foundation = PlaceAt("Foundation", {0, 0});
    EXPECT_FALSE(sockets.back());
    EXPECT_TRUE(foundation.IsOnGround());

    struct Case {
        Vec2 aim;
        bool snaps;
        Vec3 place;
    };
    Choose("Floor");
    // The edge facing north is at (0, 1.5) and the one facing east at (1.5, 0).
    for (const Case& test :
         {Case{{0.4f, 1.5f}, true, {0, 1, 3}}, Case{{0, 2.05f}, true, {0, 1, 3}}, Case{{1.2f, 0.3f}, true, {3, 1, 0}},
          Case{{0.5f, 2.2f}, false, {}}, Case{{0.7f, 1.5f}, false, {}}}) {
        // Seen from above, an aim 0.55 m from the middle of an edge still snaps and one 0.7 m away
        // does not. The floor hangs by its own edge, so its middle lies half its width further
        // out: 1.5 + 1.5 = 3.
        AimAt(test.aim);
        EXPECT_EQ(bool(builder.PreviewSocket()), test.snaps) << test.aim.x << ", " << test.aim.y;
        EXPECT_EQ(builder.IsPreviewValid(), test.snaps);
        if (test.snaps) EXPECT_THAT(PreviewPlace(), IsNear(test.place));
    }

    AimAt({0.4f, 1.5f});
    builder.Place();
    ASSERT_EQ(placed.size(), 2);
    BuildingPiece& floor = *placed.back();
    EXPECT_THAT(floor.GetNode().Position() - home, IsNear(Vec3{0, 1, 3}));
    EXPECT_EQ(floor.State(), PieceState::Placed);
    ASSERT_TRUE(sockets.back());
    EXPECT_EQ(sockets.back().piece.Get(), &foundation);
    EXPECT_EQ(sockets.back().Socket().kind, "FoundationEdge");
    EXPECT_FALSE(foundation.IsSocketFree(sockets.back().index));
    EXPECT_THAT(floor.Holders(), ElementsAre(&foundation));
    EXPECT_FALSE(floor.IsOnGround());

    // The edge is taken, so the preview stays where the floor now is, and may not be placed there.
    EXPECT_FALSE(builder.PreviewSocket());
    EXPECT_FALSE(builder.IsPreviewValid());
    builder.Place();
    EXPECT_EQ(placed.size(), 2);
    // What is reported is the template, not the preview that was refused.
    EXPECT_THAT(failed, ElementsAre(builder.FindTemplate("Floor")));

    // A floor then snaps to the free edge of that floor.
    AimAt({0.3f, 4.6f});
    EXPECT_EQ(builder.PreviewSocket().piece.Get(), &floor);
    // The first floor has its middle at 3 and its far edge at 4.5; the next one hangs 1.5 m
    // further out, at 6.
    EXPECT_THAT(PreviewPlace(), IsNear(Vec3{0, 1, 6}));
}

TEST_F(BuildingTest, AWallStandsOnTheEdgeOfAFloorAndIsHeldByTheFoundationBesideIt) {
    BuildingPiece& foundation = PlaceAt("Foundation", {0, 0});
    BuildingPiece& floor = PlaceAt("Floor", {0.2f, 1.7f});

    Choose("Wall");
    AimAt({0.3f, 4.4f});
    EXPECT_TRUE(builder.IsPreviewValid());
    EXPECT_EQ(builder.PreviewSocket().piece.Get(), &floor);
    EXPECT_THAT(PreviewPlace(), IsNear(Vec3{0, 1, 4.5f}));
    // Away from every edge it has nothing to stand on.
    AimAt({0.2f, 3});
    EXPECT_FALSE(builder.IsPreviewValid());

    BuildingPiece& onFloor = PlaceAt("Wall", {0.3f, 4.4f});
    EXPECT_THAT(onFloor.Holders(), ElementsAre(&floor));
    // Where the floor meets the foundation, a wall stands on both.
    BuildingPiece& between = PlaceAt("Wall", {0.2f, 1.4f});
    // The foundation's north edge and the floor's near edge meet at 1.5, so one wall stands on two
    // sockets.
    EXPECT_THAT(between.Holders(), testing::UnorderedElementsAre(&floor, &foundation));
    // And one more on top of it.
    Choose("Wall");
    AimAt({0.3f, 1.5f});
    EXPECT_TRUE(builder.IsPreviewValid());
    // The lower wall stands at 1 and is 2.5 m high, which puts its top socket at 3.5.
    EXPECT_THAT(PreviewPlace(), IsNear(Vec3{0, 3.5f, 1.5f}));
}

TEST_F(BuildingTest, APieceMaySinkIntoWhatItTouchesOnlyByTheTolerance) {
    AddBlock(root, home + Vec3{10, 0.5f, 0}, Vec3{1});
    Choose("Foundation");
    // The rock reaches 10.5 east; the foundation reaches 1.5 west of where it is put.
    for (const auto& [east, valid] :
         {std::pair{14.0f, true}, {12.0f, true}, {11.97f, true}, {11.8f, false}, {11.0f, false}}) {
        AimAt({east, 0});
        // At 12 the two just touch, at 11.97 they overlap by 0.03 m, which is allowed, and at 11.8
        // by 0.2 m, which is not.
        EXPECT_EQ(builder.IsPreviewValid(), valid) << east;
    }
    // It stands on the ground, not on a rock nor in the air.
    AimAt({10, 0});
    EXPECT_FALSE(builder.IsPreviewValid());
    // Looking level from 6 m up meets nothing, so the preview hangs in the air.
    builder.Aim(home + Vec3{0, 6, 0}, Axis::forward);
    EXPECT_FALSE(builder.IsPreviewValid());

    Choose("Floor");
    AimAt({30, 30});
    EXPECT_FALSE(builder.IsPreviewValid());
    builder.Place();
    EXPECT_THAT(placed, IsEmpty());
    EXPECT_THAT(failed, ElementsAre(builder.FindTemplate("Floor")));
}

TEST_F(BuildingTest, ThePreviewIsSeeThroughTintedByWhereItIsAndFollowsTheAimWithoutAllocating) {
    PlaceAt("Foundation", {0, 0});
    const auto look = [this] { return builder.Preview()->GetNode().FindBelow<MeshRenderer>(); };
    EXPECT_EQ(look()->shading, Shading::Translucent);
    // The preview is still where the foundation was just put down, so the place is taken.
    EXPECT_EQ(look()->tint, builder.invalidTint);
    AimAt({0, 6});
    EXPECT_EQ(look()->tint, builder.validTint);
    const MeshRenderer& placedLook = *placed.back()->GetNode().FindBelow<MeshRenderer>();
    EXPECT_EQ(placedLook.shading, Shading::Lit);
    EXPECT_EQ(placedLook.tint, Colors::white);

    Choose("Floor");
    EXPECT_EQ(AllocationsDuring([this] {
                  for (const Vec2 aim : {Vec2{0.4f, 1.5f}, Vec2{20, 0}, Vec2{1.2f, 0.3f}}) AimAt(aim);
              }),
              0);
}

TEST_F(BuildingTest, APieceThatNeedsNoSocketButNoGroundEitherStandsOnAnotherAndFallsWithIt) {
    BuildingPiece& foundation = PlaceAt("Foundation", {0, 0});
    Choose("Chest");
    AimAt({5, 0});
    EXPECT_FALSE(builder.IsPreviewValid());
    AimAt({0.5f, 0.5f});
    EXPECT_TRUE(builder.IsPreviewValid());
    EXPECT_FALSE(builder.PreviewSocket());

    BuildingPiece& chest = PlaceAt("Chest", {0.5f, 0.5f});
    EXPECT_FALSE(chest.IsOnGround());
    EXPECT_THAT(chest.Holders(), ElementsAre(&foundation));
    int falls = 0;
    chest.FindCondition<PhysicsCondition>()->OnAffectedByPhysics.Add(this, [&falls] { ++falls; });
    // The chest loses its one holder and has no ground under it, so it falls and is removed within
    // this call, with no frame in between.
    foundation.Remove();
    EXPECT_EQ(falls, 1);
    EXPECT_EQ(chest.State(), PieceState::Removed);
}

TEST_F(BuildingTest, ThePreviewTurnsBySteps) {
    Choose("Foundation");
    AimAt({20, 0});
    const auto forward = [this] { return builder.Preview()->GetNode().Forward(); };
    EXPECT_THAT(forward(), IsNear(Axis::forward));
    builder.RotatePreview();
    EXPECT_THAT(forward(), IsNear(Axis::right));
    for (int i = 0; i < 3; ++i) builder.RotatePreview();
    EXPECT_THAT(forward(), IsNear(Axis::forward));

    // The step is set on the template, so the piece is chosen again to get a preview that has it.
    builder.FindTemplate("Foundation")->rotationStepDegrees = 45;
    Choose("Foundation");
    builder.RotatePreview();
    EXPECT_THAT(forward(), IsNear(glm::normalize(Vec3{1, 0, 1})));
    // It faces the way the player looks, and keeps its turn.
    builder.Aim(home + Vec3{20, 3, -3}, Vec3{-1, -1, 1});
    // Flattened, the look points 45 degrees to the left, and the 45 degrees already turned to the
    // right cancel that.
    EXPECT_THAT(forward(), IsNear(Axis::forward));
    // The ray drops 3 m while going 3 m west and 3 m north: (20 - 3, 0, -3 + 3) is (17, 0, 0).
    EXPECT_THAT(PreviewPlace(), IsNear(Vec3{17, 0, 0}));
    builder.Place();
    EXPECT_THAT(placed.back()->GetNode().Forward(), IsNear(Axis::forward));
}

TEST_F(BuildingTest, APiecePutBackFromASaveJoinsTheStructureInItsFirstFrame) {
    BuildingPiece& foundation = PlaceAt("Foundation", {0, 0});
    int changes = 0;
    builder.OnStructureChanged.Add(this, [&changes] { ++changes; });
    BuildingPiece& floor = builder.MakePiece(*builder.FindTemplate("Floor"), home + Vec3{3, 1, 0}, noRotation);
    // MakePiece alone leaves the floor out of the structure; its first frame finds the neighbours
    // and announces the change once.
    EXPECT_EQ(floor.State(), PieceState::Template);
    EXPECT_EQ(changes, 0);
    RunFrames();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(floor.State(), PieceState::Placed);
    EXPECT_THAT(floor.Holders(), ElementsAre(&foundation));
    // Holding goes both ways between these two, so holders can form a loop, and code that follows
    // them from piece to piece must expect one.
    EXPECT_THAT(foundation.Holders(), ElementsAre(&floor));
}

} // namespace
} // namespace Tolvan
