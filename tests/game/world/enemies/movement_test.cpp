/*
 * Tests what ties an enemy's body to its movement: the run speed in its tree, the height of its
 * model in water, its swimming layer and its animated walking speed. Swimmer builds a creature on
 * land and Wade moves it into the pool or out again. The tests then read the result where the
 * components leave it: in the tree's variable, in the model's local position and in the weight of
 * the animator's layer. The last test needs no water, and makes its own navigation so that an
 * agent can walk.
 */
#include "engine/animation/jointed_animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/navigation.h"
#include "game/framework/layers.h"
#include "game/world/enemies/enemy_health.h"
#include "game/world/enemies/movement/enemy_run_speed_modificator.h"
#include "game/world/enemies/movement/enemy_swim_controller.h"
#include "game/world/enemies/movement/move_speed_animation.h"
#include "game/world/navigation/world_navigation.h"
#include "game/world/water/water_detector.h"
#include "kits/behaviour/behaviour_tree.h"
#include "kits/tween/tweens.h"
#include "support/physics_test.h"

namespace Tolvan {
namespace {

constexpr float runSpeed = 4;

// The order of the layers counts, since WaterWeight asks for layer 1. WaterLayer starts at weight
// 0, so a higher weight later comes from the blend under test.
std::shared_ptr<const AnimatorController> SwimmerAnimations() {
    const auto still = std::make_shared<AnimationClip>(AnimationClip{"still", 1, true, {}, {}});
    AnimatorController controller;
    controller.parameters = {{"Speed", ParameterKind::Float}};
    controller.layers = {{.name = "GroundLayer", .states = {{"Stand", still}}},
                         {.name = "WaterLayer", .weight = 0, .states = {{"Swim", still}}}};
    return std::make_shared<const AnimatorController>(std::move(controller));
}

// Dry land to the west; to the east a pool two metres deep, whose surface is at height 0.
class EnemyMovementTest : public PhysicsTest {
protected:
    EnemyMovementTest() {
        // A block's centre lies half its thickness under its top: -0.5 + 0.5 puts the land at 0,
        // -2.5 + 0.5 the pool's floor at -2, and -0.05 + 0.05 the surface at 0. Land and pool meet
        // at x = 0.
        AddBlock(root, {-10, -0.5f, 0}, {20, 1, 20}, Layer::Ground);
        AddBlock(root, {10, -2.5f, 0}, {20, 1, 20}, Layer::Ground);
        AddBlock(root, {10, -0.05f, 0}, {20, 0.1f, 20}, Layer::Water);
    }
    // A destructor's body runs before the members are destroyed, so the tweens still exist while
    // the engine shuts down.
    ~EnemyMovementTest() override { engine.Shutdown(); }

    // On land, with its tree's run speed, its water probe and its model below it.
    Node& Swimmer() {
        // The node stays inactive until the components are added and linked, so that none of them
        // starts with a reference still unset.
        Node& node = root.AddInactiveChild("Swimmer");
        node.SetPosition({-5, 0, 0});
        node.Add<BehaviourTree>().variables.Add<float>("RunSpeed", runSpeed);
        auto& speed = node.Add<EnemyRunSpeedModificator>();
        auto& water = node.Add<WaterDetector>();
        water.waterLayerMask = {Layer::Water};
        water.groundLayerMask = {Layer::Ground};
        Node& model = node.AddChild("Model");
        auto& look = model.Add<Animator>();
        look.controller = SwimmerAnimations();
        auto& swim = node.Add<EnemySwimController>();
        swim.waterDetector = water;
        swim.animator = look;
        swim.viewTransform = model;
        swim.enemyHealth = node.Add<EnemyHealth>();
        swim.enemyRunSpeedModificator = speed;
        node.SetActive(true);
        RunFrames(2);
        return node;
    }

    static void Wade(Node& node, bool in) {
        // The height stays 0 on both sides, so the node itself never sinks; a change in Height
        // comes from the model below it. The two frames let the components notice the water.
        node.SetPosition({in ? 5.0f : -5.0f, 0, 0});
        RunFrames(2);
    }

    static float RunSpeed(const Node& node) {
        return node.Get<BehaviourTree>()->variables.Find<float>("RunSpeed")->Value();
    }
    static float Height(const Node& node) { return node.FindBelow<Animator>()->GetNode().LocalPosition().y; }
    static float WaterWeight(const Node& node) { return node.FindBelow<Animator>()->LayerWeight(1); }

    Tweens tweens;
};

TEST_F(EnemyMovementTest, SwimmingAndFrostMultiplyTheRunSpeedAndLeaveItOneByOne) {
    Node& swimmer = Swimmer();
    auto& speed = *swimmer.Get<EnemyRunSpeedModificator>();
    Wade(swimmer, true);
    EXPECT_FLOAT_EQ(RunSpeed(swimmer), runSpeed * 0.5f);
    // Multipliers stack by product: 4 * 0.5 for swimming is 2, and 0.5 again for the frost gives
    // 1.
    speed.AddMultiplier(0.5f);
    EXPECT_FLOAT_EQ(RunSpeed(swimmer), runSpeed * 0.25f) << "frost while swimming";
    // No 0.7 was added, so removing it must leave both halves in place and the speed at 1.
    speed.RemoveMultiplier(0.7f);
    EXPECT_FLOAT_EQ(RunSpeed(swimmer), runSpeed * 0.25f) << "one that is not there";
    speed.RemoveMultiplier(0.5f);
    EXPECT_FLOAT_EQ(RunSpeed(swimmer), runSpeed * 0.5f) << "the frost ends";
    Wade(swimmer, false);
    EXPECT_FLOAT_EQ(RunSpeed(swimmer), runSpeed);

    // On land the frost alone gives 2. It is left in place on purpose: switching the node off must
    // bring back 4 without a call to RemoveMultiplier.
    speed.AddMultiplier(0.5f);
    swimmer.SetActive(false);
    EXPECT_FLOAT_EQ(RunSpeed(swimmer), runSpeed) << "a body back in its pool runs at its own speed";
}

TEST_F(EnemyMovementTest, TheModelSinksInTheWaterAndItsSwimmingLayerBlendsInAndOut) {
    Node& swimmer = Swimmer();
    Wade(swimmer, true);
    // The pool is two deep, yet the model goes down by 0.5 and no further.
    EXPECT_FLOAT_EQ(Height(swimmer), -0.5f) << "no deeper than it swims";
    // The weight is read partway and again at the end: a jump straight to 1 would fail the upper
    // bound, and a blend much longer than 0.3 s would fail the last check.
    RunSeconds(0.1);
    const float midway = WaterWeight(swimmer);
    EXPECT_GT(midway, 0.2f);
    EXPECT_LT(midway, 0.9f);
    RunSeconds(0.2);
    EXPECT_FLOAT_EQ(WaterWeight(swimmer), 1);

    Wade(swimmer, false);
    EXPECT_FLOAT_EQ(Height(swimmer), 0);
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(WaterWeight(swimmer), 0);
}

TEST_F(EnemyMovementTest, ABodyThatDiesSwimmingSettlesLowerAfterASecondAndOneOnLandStays) {
    for (const bool swimming : {true, false}) {
        SCOPED_TRACE(swimming ? "swimming" : "on land");
        Node& body = Swimmer();
        Wade(body, swimming);
        // Taken after wading, so it is already the swimming height of -0.5 in the water, and 0 on
        // land.
        const float before = Height(body);
        body.Get<EnemyHealth>()->SetHealth(0);
        RunSeconds(0.9);
        EXPECT_FLOAT_EQ(Height(body), before);
        // Now 2.1 s after the death, the model in the water has gone from -0.5 to -0.3, while the
        // one on land has not moved.
        RunSeconds(1.2);
        EXPECT_FLOAT_EQ(Height(body), swimming ? -0.3f : 0);
        body.SetActive(false);
        EXPECT_FLOAT_EQ(Height(body), 0) << "back in the pool";
        body.Destroy();
    }
}

TEST_F(EnemyMovementTest, TheAnimatedSpeedFollowsTheWalkAndDecaysByATenthEachFrame) {
    Navigation navigation{WorldNavigationSettings()};
    navigation.Follow({-10, 0, 0});
    // The mesh has to be there before the agent is given a destination, so the walker is made
    // after this wait.
    for (int frame = 0; frame < 300 && !navigation.IsSettled(); ++frame) RunFrames();
    Node& walker = root.AddInactiveChild("Walker");
    walker.SetPosition({-15, 0, 0});
    auto& agent = walker.Add<NavMeshAgent>();
    auto& look = walker.Add<Animator>();
    look.controller = SwimmerAnimations();
    auto& animation = walker.Add<MoveSpeedAnimation>();
    animation.navMeshAgent = agent;
    animation.animator = look;
    walker.SetActive(true);
    agent.SetDestination({-5, 0, 0});
    RunSeconds(1);
    EXPECT_GT(look.GetFloat("Speed"), 1);

    agent.Stop();
    // The agent may still be moving after Stop. Once its velocity is 0 the walk adds nothing, and
    // a single frame shows the decay alone: 2.0 would become 1.8.
    for (int frame = 0; frame < 200 && glm::length(agent.Velocity()) > 0; ++frame) RunFrames();
    const float before = look.GetFloat("Speed");
    RunFrames();
    EXPECT_NEAR(look.GetFloat("Speed"), before * 0.9f, 1e-4f);
    EXPECT_FLOAT_EQ(animation.Speed(), look.GetFloat("Speed"));
    // The local navigation is destroyed at the end of this body, before the fixture's destructor
    // runs, so the engine is shut down here while it still exists. The destructor then calls
    // Shutdown a second time.
    engine.Shutdown();
}

} // namespace
} // namespace Tolvan
