/*
 * Shoots arrows and bolts from an object pool and checks their flight, what they strike and when
 * they go back. Shoot launches one by the name of its kind and notes its impacts, while the
 * archer's named event notes the launches. A projectile flies until it strikes or its time runs
 * out, then stays for a while, stuck or bursting, before its node is switched off and can be lent
 * again. References to a returned projectile therefore may come to mean a later shot.
 */
#include "kits/character/held_items.h"
#include "kits/character/projectiles.h"
#include "kits/pool/object_pool.h"
#include "support/allocations.h"
#include "support/physics_test.h"

namespace Tolvan {
namespace {

constexpr int waterLayer = 2;
// Water is left out, so shots with this mask pass through it.
constexpr LayerMask solid{0};

// A range along +z: the archer at the origin, a thin wall 20 m ahead, and a wide floor far below.
class ProjectilesTest : public PhysicsTest {
protected:
    ProjectilesTest() {
        pool.Define("Arrow", [](Node& node) {
            auto& arrow = node.Add<ArrowProjectileBase>();
            arrow.stickTime = 1;
        });
        pool.Define("Bolt", [](Node& node) {
            auto& bolt = node.Add<MagicProjectileBase>();
            bolt.radius = 0.2f;
            bolt.lifetime = 2;
            // The body is added before the burst, and the bolt test finds them by this order, as
            // children 0 and 1.
            bolt.body = node.AddChild("Glow");
            bolt.burst = node.AddInactiveChild("Burst");
        });
        // Its body, which the arrow leaves from, and its shield, which the arrow passes on its way out.
        AddBlock(archer, {0, 1, 0}, {1, 2, 1});
        AddBlock(archer, {0, 1.5f, 1}, {1, 1, 0.1f});
        // The pointers stay comparable after a shot has ended, but the same one can appear again
        // once the pool lends it anew.
        archer.NamedEvent(OnProjectileInitialized).Add(this, [this](Projectile& shot) { heard.push_back(&shot); });
        RunFrames();
    }

    Projectile& Shoot(std::string_view kind, Vec3 velocity, LayerMask layers = solid) {
        Projectile* shot = LaunchProjectile(kind, {0, 1.5f, 0}, noRotation,
                                            {.velocity = velocity, .impactLayers = layers, .originator = archer});
        Require(shot != nullptr, "the pool lends every kind");
        // The listener is added after the launch, so an impact raised during the launch itself
        // would not be noted.
        shot->OnImpact.Add(this, [this](const Hit& hit) { impacts.push_back(hit); });
        return *shot;
    }

    // Until it strikes, stops or a few seconds have gone by.
    void RunWhileFlying(const Projectile& shot) {
        // The limit of 500 frames keeps a shot that never ends from hanging the test. Callers must
        // therefore check that something was struck.
        for (int frame = 0; frame < 500 && shot.IsFlying(); ++frame) RunFrames();
    }

    ObjectPool pool;
    Node& archer = root.AddChild("Archer");
    Node& wall = AddBlock(root, {0, 2, 20}, {10, 10, 0.05f}).GetNode();
    Node& floor = AddBlock(root, {0, -50, 0}, {1000, 2, 1000}).GetNode();
    std::vector<Projectile*> heard;
    std::vector<Hit> impacts;
};

TEST_F(ProjectilesTest, AFastArrowStrikesAThinWallSticksInItAndGoesBackAfterItsTime) {
    // Twelve metres a step, and the wall is five centimetres thick.
    Projectile& arrow = Shoot("Arrow", {0, 0, 600});
    RunWhileFlying(arrow);

    ASSERT_EQ(impacts.size(), 1u);
    EXPECT_EQ(&impacts[0].collider->GetNode(), &wall);
    // The wall is 0.05 m thick around z 20, so its near face is at 19.975.
    EXPECT_NEAR(impacts[0].point.z, 19.975f, 1e-3f);
    EXPECT_THAT(impacts[0].normal, IsNear(Vec3{0, 0, -1}));
    const Vec3 stuckAt = arrow.GetNode().Position();
    // The arrow sits a little deeper than the point of impact, so that it looks stuck and not just
    // touching.
    EXPECT_GT(stuckAt.z, 19.975f);
    EXPECT_LT(stuckAt.z, 20.1f);

    // The stick time is 1 s: at 0.9 s the arrow is still there, at 1.1 s it is gone.
    RunSeconds(0.9);
    EXPECT_TRUE(arrow.GetNode().IsActiveInTree());
    EXPECT_THAT(arrow.GetNode().Position(), IsNear(stuckAt));
    RunSeconds(0.2);
    EXPECT_FALSE(arrow.GetNode().IsActiveInTree());
    // The pool lends the same arrow again, which must fly as if new and not remember that it was
    // stuck.
    EXPECT_EQ(&Shoot("Arrow", {0, 0, 600}), &arrow);
    EXPECT_TRUE(arrow.IsFlying());
}

TEST_F(ProjectilesTest, AStuckArrowMovesWithWhatItStruck) {
    Projectile& arrow = Shoot("Arrow", {0, 0, 100});
    RunWhileFlying(arrow);
    const Vec3 stuckAt = arrow.GetNode().Position();

    // The wall is moved directly, without a push, and the arrow must keep its place relative to
    // it.
    wall.SetPosition(wall.Position() + Vec3{3, 0, 0});
    RunFrames();
    EXPECT_THAT(arrow.GetNode().Position(), IsNear(stuckAt + Vec3{3, 0, 0}));
}

TEST_F(ProjectilesTest, TheOriginatorHearsEachLaunchOnceAndIsNeverStruckByIt) {
    Projectile& first = Shoot("Arrow", {0, 0, 50});
    Projectile& second = Shoot("Bolt", {0, 0, 50});
    EXPECT_EQ(heard, (std::vector<Projectile*>{&first, &second}));
    EXPECT_EQ(first.Originator(), &archer);

    RunWhileFlying(first);
    RunWhileFlying(second);
    // Both shots start inside the archer's body and cross its shield, yet the wall is what they
    // strike.
    ASSERT_EQ(impacts.size(), 2u);
    for (const Hit& hit : impacts) EXPECT_EQ(&hit.collider->GetNode(), &wall);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(ProjectilesTest, GravityBendsAnArrowsPathAndTurnsItDownButNotABolts) {
    wall.SetActive(false);
    Projectile& arrow = Shoot("Arrow", {0, 0, 10});
    Projectile& bolt = Shoot("Bolt", {0, 0, 10});
    RunSeconds(1);

    // Stepped forward, the drop is a step's worth short of the exact half g t squared.
    EXPECT_NEAR(arrow.GetNode().Position().y, 1.5f - 0.5f * Physics::gravity, 0.15f);
    EXPECT_NEAR(arrow.GetNode().Position().z, 10, 1e-3f);
    // After a second it falls about as fast as it flies forward, so it points down by some 45
    // degrees, a y of about -0.7.
    EXPECT_LT(arrow.GetNode().Forward().y, -0.6f);
    EXPECT_THAT(bolt.GetNode().Position(), IsNear(Vec3{0, 1.5f, 10}));
}

TEST_F(ProjectilesTest, WaterStopsOnlyWhatAimsAtIt) {
    wall.SetActive(false);
    Node& water = AddBlock(root, {0, 0, 5}, {100, 0.5f, 100}, waterLayer).GetNode();
    RunFrames();

    struct Case {
        LayerMask layers;
        const Node* struck;
    };
    // The same shot is fired twice. Without the water layer it goes on to the floor 50 m below,
    // and with it the water stops it.
    for (const auto& [layers, struck] : {Case{solid, &floor}, Case{{0, waterLayer}, &water}}) {
        impacts.clear();
        Projectile& arrow = Shoot("Arrow", {0, -2, 5}, layers);
        RunWhileFlying(arrow);
        ASSERT_EQ(impacts.size(), 1u);
        EXPECT_EQ(&impacts[0].collider->GetNode(), struck) << struck->name;
    }
}

TEST_F(ProjectilesTest, ABoltEndsInABurstWhereItStrikesOrWhereItsTimeRunsOut) {
    Projectile& bolt = Shoot("Bolt", {0, 0, 40});
    Node& glow = *bolt.GetNode().Children()[0];
    Node& burst = *bolt.GetNode().Children()[1];
    RunWhileFlying(bolt);

    ASSERT_EQ(impacts.size(), 1u);
    // The sphere stops a radius short of the wall.
    EXPECT_NEAR(bolt.GetNode().Position().z, 19.775f, 1e-3f);
    EXPECT_FALSE(glow.IsActive());
    EXPECT_TRUE(burst.IsActive());
    // The bolt stays lent while its burst plays and is returned within 1.1 s.
    RunSeconds(1.1);
    EXPECT_FALSE(bolt.GetNode().IsActiveInTree());

    wall.SetActive(false);
    Projectile& again = Shoot("Bolt", {0, 0, 5});
    EXPECT_EQ(&again, &bolt);
    // The second launch must undo what the first strike left: body on, burst off.
    EXPECT_TRUE(glow.IsActive());
    EXPECT_FALSE(burst.IsActive());
    RunSeconds(2.1);
    EXPECT_FALSE(again.IsFlying());
    EXPECT_TRUE(burst.IsActive());
    // At 5 m/s its lifetime of 2 s ends at z 10.
    EXPECT_NEAR(again.GetNode().Position().z, 10, 0.15f);
    // Running out of time bursts the bolt but raises no impact, so the count is still that of the
    // first shot.
    EXPECT_EQ(impacts.size(), 1u);
}

TEST_F(ProjectilesTest, AnArrowThatStrikesNothingGoesBackAfterItsLifetime) {
    wall.SetActive(false);
    floor.SetActive(false);
    Projectile& arrow = Shoot("Arrow", {0, 10, 10});
    // Nothing is left to strike, and the default lifetime ends between 9.9 and 10.1 s.
    RunSeconds(9.9);
    EXPECT_TRUE(arrow.IsFlying());
    RunSeconds(0.2);
    EXPECT_FALSE(arrow.GetNode().IsActiveInTree());
    EXPECT_TRUE(impacts.empty());
}

TEST_F(ProjectilesTest, AShootingItemLaunchesAlongTheAimAtEachStrikeOfItsSwingWhileItIsHeld) {
    Node& eyes = archer.AddChild("Eyes");
    eyes.SetPosition({0, 1.5f, 0});
    eyes.SetRotation(FromEuler({0, 30, 0}));
    // Added switched off, so that its fields are set before it starts to listen for the strike.
    auto& bow = archer.AddInactiveChild("Bow").Add<ProjectileLauncher>();
    bow.poolName = "Arrow";
    bow.character = archer;
    bow.eyes = eyes;
    bow.speed = 50;
    bow.impactLayers = solid;
    bow.GetNode().SetActive(true);

    archer.NamedEvent(OnAnimatorItemUse).Raise();
    ASSERT_EQ(heard.size(), 1u);
    // Turned by 30 degrees, the aim gives a velocity of about {25, 0, 43.3}.
    EXPECT_THAT(heard[0]->Velocity(), IsNear(eyes.Forward() * 50.0f));
    EXPECT_THAT(heard[0]->GetNode().Position(), IsNear(eyes.Position()));
    EXPECT_EQ(heard[0]->Originator(), &archer);

    // A launcher that is disabled, as when its item is put away, must not answer a strike.
    bow.SetEnabled(false);
    archer.NamedEvent(OnAnimatorItemUse).Raise();
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(ProjectilesTest, FlightTakesNothingFromTheHeap) {
    Projectile& arrow = Shoot("Arrow", {0, 0, 5});
    // One frame runs before counting, so that the launch is not charged to the flight.
    RunFrames();
    EXPECT_EQ(AllocationsDuring([&] { RunFrames(20); }), 0);
    RunWhileFlying(arrow);
    // At 5 m/s the arrow drops to the floor long before it reaches the wall. These 20 frames, 0.4
    // s, fall within its stick time and so cover a resting arrow.
    EXPECT_EQ(AllocationsDuring([&] { RunFrames(20); }), 0);
}

} // namespace
} // namespace Tolvan
