/*
 * Checks the navigation mesh around the player in the running game: that paths lead away from the
 * start, and that a block cuts the mesh or not depending on its layer. Both tests wait with Settle
 * before they ask for points or paths, since the mesh is not finished at once, and the second
 * waits again after each rebuild.
 */
#include "engine/navigation/navigation.h"
#include "game/framework/layers.h"
#include "game/framework/models_holder.h"
#include "game/world/navigation/world_navigation.h"
#include "support/game_test.h"
#include "support/physics_test.h"

namespace Tolvan {
namespace {

class WorldNavigationTest : public GameTest {
protected:
    static void Settle() {
        for (int frame = 0; frame < 600 && !Navigation::Instance().IsSettled(); ++frame) RunFrames();
        ASSERT_TRUE(Navigation::Instance().IsSettled());
    }

    static Vec3 Player() { return Models().playerGO->Position(); }
};

TEST_F(WorldNavigationTest, TheGroundAroundThePlayerCanBeWalkedAcross) {
    Settle();
    const auto sampled = Navigation::Instance().SamplePosition(Player(), 3);
    ASSERT_TRUE(sampled);
    const Vec3 here = sampled.value_or(Vec3{0});
    std::vector<Vec3> corners;
    int walkable = 0;
    // A way counts when there is mesh within 3 of its far end and the path there is complete; a
    // partial path adds nothing.
    for (const Vec3 way : {Axis::forward, -Axis::forward, Axis::right, -Axis::right})
        if (const auto there = Navigation::Instance().SamplePosition(here + way * 8.0f, 3))
            walkable += Navigation::Instance().FindPath(here, *there, corners) == PathStatus::Complete ? 1 : 0;
    EXPECT_GE(walkable, 2) << "of the four ways out from where the player starts";
}

TEST_F(WorldNavigationTest, AWallCutsTheMeshWhereItStandsAndACreaturesHitBoxDoesNot) {
    Settle();
    // The same block stands in the same place both times, so the layer alone makes the difference.
    for (const auto& [layer, cut] : {std::pair{Layer::Default, true}, {Layer::Enemy, false}}) {
        SCOPED_TRACE(layer);
        const auto sampled = Navigation::Instance().SamplePosition(Player() + Vec3{0, 0, 5}, 3);
        ASSERT_TRUE(sampled);
        const Vec3 ground = sampled.value_or(Vec3{0});
        const Bounds around{ground - Vec3{3}, ground + Vec3{3}};
        // Raised by half its height of 3, the block stands on the ground, and the bounds of 3 to
        // each side take in all of it.
        BoxCollider& block = AddBlock(Top(), ground + Vec3{0, 1.5f, 0}, {4, 3, 4}, layer);
        RebuildNavigation(around);
        Settle();
        // The block covers 2 to each side of the point, so a search of 0.5 cannot reach the mesh
        // beyond its edge.
        EXPECT_EQ(Navigation::Instance().SamplePosition(ground, 0.5f).has_value(), !cut);

        block.GetNode().Destroy();
        // Gives the destroyed block a frame to go, so that the rebuild does not find it still
        // standing.
        RunFrames();
        RebuildNavigation(around);
        Settle();
        EXPECT_TRUE(Navigation::Instance().SamplePosition(ground, 0.5f)) << "built again once it is gone";
    }
}

} // namespace
} // namespace Tolvan
