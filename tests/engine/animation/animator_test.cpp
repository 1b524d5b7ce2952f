/*
 * Tests the animator on a small tree of nodes, with clips and controllers built in code. Each test
 * fills in the controller, calls Start to hand it over and wake the body, then runs frames and
 * looks at joint positions, state names or counted events. Frame lengths are chosen so that the
 * expected values can be worked out by hand.
 */
#include "engine/animation/jointed_animator.h"
#include "support/allocations.h"
#include "support/engine_test.h"

namespace Tolvan {
namespace {

constexpr EventName<> strike{"Strike"};

// A clip with one track of two position keys, at 0 and at its length, and with no rotation keys or
// marks.
std::shared_ptr<AnimationClip> Slide(std::string name, std::string joint, Vec3 from, Vec3 to, float length,
                                     bool looping = false) {
    return std::make_shared<AnimationClip>(
        AnimationClip{std::move(name), length, looping, {{std::move(joint), {{0, from}, {length, to}}, {}}}, {}});
}

// A body with legs and an upper half that carries an arm: enough to show which joints a layer moves.
class AnimatorTest : public EngineTest {
protected:
    // The body starts inactive, so that the animator does not start before it has its controller.
    Node& body = root.AddInactiveChild("Body");
    Node& leg = body.AddChild("Leg");
    Node& spine = body.AddChild("Spine");
    Node& arm = spine.AddChild("Arm");
    Animator& animator = body.Add<Animator>();
    AnimatorController controller;

    // The animator gets a copy, so the controller must be complete before this call; later edits
    // to the member do not reach it.
    void Start() {
        animator.controller = std::make_shared<const AnimatorController>(controller);
        body.SetActive(true);
    }

    // One single frame of this length, not many short ones, so a large value also tests a long
    // gap.
    void RunSeconds(float seconds) { engine.RunFrame(seconds); }
};

TEST_F(AnimatorTest, SamplesBetweenKeysAndCrossFadesOnATrigger) {
    controller.parameters = {{"Use", ParameterKind::Trigger}};
    controller.layers = {{.name = "Base",
                          .states = {{"Rest", Slide("rest", "Arm", {0, 0, 0}, {0, 0, 0}, 1, true)},
                                     {"Swing", Slide("swing", "Arm", {0, 1, 0}, {0, 3, 0}, 1)}},
                          .transitions = {{"Rest", "Swing", {{"Use"}}, 0.2f, {}}, {"Swing", "Rest", {}, 0.2f, 1.0f}}}};
    Start();

    animator.SetTrigger("Use");
    RunSeconds(0.1f);
    // Half way into the fade, and a tenth into the swing at 1.2.
    EXPECT_EQ(animator.StateName(), "Swing");
    // The swing is at 1 + 0.1 * 2 = 1.2, and the fade at 0.1 / 0.2 = 0.5, so the arm stands at 0.6
    // between the rest's 0 and that.
    EXPECT_THAT(arm.LocalPosition(), IsNear(Vec3{0, 0.6f, 0}));
    EXPECT_FALSE(animator.GetBool("Use")) << "the trigger is used up";

    RunSeconds(0.15f);
    // At 0.25 seconds the fade of 0.2 is over, so the swing counts in full: 1 + 0.25 * 2 = 1.5.
    EXPECT_THAT(arm.LocalPosition(), IsNear(Vec3{0, 1.5f, 0}));
    for (int frame = 0; frame < 4; ++frame) RunSeconds(0.25f);
    EXPECT_EQ(animator.StateName(), "Rest") << "the swing returns once it has played through";
    // Another 0.25 seconds outlasts the fade of 0.2, so nothing of the swing is left in the pose.
    RunSeconds(0.25f);
    EXPECT_THAT(arm.LocalPosition(), IsNear(Vec3{0, 0, 0}));
}

TEST_F(AnimatorTest, TransitionsFollowTheirConditions) {
    controller.parameters = {
        {"Speed", ParameterKind::Float}, {"Swimming", ParameterKind::Bool}, {"IdleIndex", ParameterKind::Int, 2}};
    // The transition with an empty source is taken from any state, as the step from Run to Swim
    // shows. No fade has a length, so the state changes at once.
    controller.layers = {{.name = "Base",
                          .states = {{"Idle"}, {"Run"}, {"Swim"}},
                          .transitions = {{"", "Swim", {{"Swimming"}}, 0, {}},
                                          {"Swim", "Idle", {{"Swimming", Compare::IsNotSet}}, 0, {}},
                                          {"Idle", "Run", {{"Speed", Compare::Greater, 2}}, 0, {}},
                                          {"Run", "Idle", {{"Speed", Compare::Less, 2}}, 0, {}}}}};
    // The parameter begins at 2, so reading 3 proves that the callback ran for the first state
    // too.
    controller.layers[0].states[0].onEnter = [](Animator& entered) { entered.SetInteger("IdleIndex", 3); };
    Start();
    EXPECT_EQ(animator.GetInteger("IdleIndex"), 3) << "the first state is entered at once";

    struct Case {
        float speed;
        bool swimming;
        std::string_view state;
    };
    // Speed 2 stays in Idle because the comparison is strict. After swimming ends at speed 3, the
    // first frame gives Idle and only the next gives Run: one transition is taken in a frame.
    for (const Case& step :
         {Case{1, false, "Idle"}, Case{2, false, "Idle"}, Case{3, false, "Run"}, Case{3, true, "Swim"},
          Case{3, true, "Swim"}, Case{3, false, "Idle"}, Case{3, false, "Run"}, Case{0, false, "Idle"}}) {
        animator.SetFloat("Speed", step.speed);
        animator.SetBool("Swimming", step.swimming);
        RunFrames();
        EXPECT_EQ(animator.StateName(), step.state) << "at speed " << step.speed << ", swimming " << step.swimming;
    }
    // The body is left swimming on purpose, so that both the state and the parameter have
    // something to reset.
    animator.SetBool("Swimming", true);
    RunFrames();
    body.SetActive(false);
    body.SetActive(true);
    EXPECT_EQ(animator.StateName(), "Idle") << "a body taken again from the pool starts afresh";
    EXPECT_FALSE(animator.GetBool("Swimming"));

    // A death test runs its statement in a child process, so the test itself goes on after each.
    EXPECT_DEATH(animator.SetFloat("Swimming", 1), "wrong kind");
    EXPECT_DEATH(animator.SetTrigger("Jump"), "no parameter");
}

TEST_F(AnimatorTest, AnUpperLayerMovesOnlyItsJointsByItsWeight) {
    // A track with a single key holds its joint still at that value, which keeps the sums below
    // simple.
    AnimationClip walk{"walk", 1, true, {{"Leg", {{0, Vec3{0, 0, 1}}}, {}}, {"Arm", {{0, Vec3{0, 0, 1}}}, {}}}, {}};
    const Quat turned = FromEuler({0, 90, 0});
    controller.layers = {{.name = "Base", .states = {{"Walk", std::make_shared<AnimationClip>(walk)}}},
                         {.name = "Upper", .weight = 0.5f, .roots = {"Spine"}, .states = {{"Hold"}}},
                         // A state with no clip leaves the pose from below as it is.
                         {.name = "Empty", .roots = {"Spine"}, .states = {{"Nothing"}}}};
    // This clip moves the arm and turns the spine, the root of the layer itself, so the test
    // covers the root as well as a joint below it.
    controller.layers[1].states[0].clip = std::make_shared<AnimationClip>(
        AnimationClip{"hold", 1, false, {{"Arm", {{0, Vec3{0, 0, 3}}}, {}}, {"Spine", {}, {{0, turned}}}}, {}});
    Start();
    ASSERT_EQ(animator.LayerIndex("Upper"), 1);
    EXPECT_EQ(animator.LayerIndex("Water"), -1);

    RunFrames();
    // The leg is not under the spine, so the upper layer leaves it where the walk puts it.
    EXPECT_THAT(leg.LocalPosition(), IsNear(Vec3{0, 0, 1}));
    // At weight 0.5 the arm is half way from the walk's 1 to the hold's 3, so at 2. In the same
    // way the spine turns half of 90 degrees.
    EXPECT_THAT(arm.LocalPosition(), IsNear(Vec3{0, 0, 2}));
    EXPECT_NEAR(ToEuler(spine.LocalRotation()).y, 45, 1e-3);

    // At weight 0 the upper layer adds nothing, and the arm is back at the walk's 1.
    animator.SetLayerWeight(1, 0);
    RunFrames();
    EXPECT_THAT(arm.LocalPosition(), IsNear(Vec3{0, 0, 1}));
    EXPECT_NEAR(ToEuler(spine.LocalRotation()).y, 0, 1e-3) << "a joint no clip of the base moves keeps its rest pose";
}

TEST_F(AnimatorTest, MarksAreRaisedOnceAtTheirMomentEvenAcrossALongFrame) {
    // The shared clip is copied, so that marks can be added before it goes into a state.
    AnimationClip swing = *Slide("swing", "Arm", {}, {}, 0.5f);
    swing.marks = {{0.3f, "Strike"}};
    AnimationClip spin = *Slide("spin", "Arm", {}, {}, 0.125f, true);
    spin.marks = {{0, "Strike"}};
    controller.parameters = {{"Use", ParameterKind::Trigger}, {"Spin", ParameterKind::Trigger}};
    controller.layers = {{.name = "Base",
                          .states = {{"Rest"},
                                     {"Swing", std::make_shared<AnimationClip>(swing)},
                                     {"Spin", std::make_shared<AnimationClip>(spin)}},
                          .transitions = {{"", "Swing", {{"Use"}}, 0.1f, {}}, {"", "Spin", {{"Spin"}}, 0, {}}}}};
    Node& player = root.AddChild("Player");
    // The strikes are counted on another node than the body, which shows that events go to the
    // node set here.
    animator.eventsNode = player;
    int strikes = 0;
    player.NamedEvent(strike).Add(this, [&] { ++strikes; });
    Start();

    animator.SetTrigger("Use");
    RunSeconds(0.25f);
    EXPECT_EQ(strikes, 0) << "not before its moment";
    // This frame goes from 0.25 to 0.5 and so passes the mark at 0.3, and it also ends the clip.
    RunSeconds(0.25f);
    EXPECT_EQ(strikes, 1);
    for (int frame = 0; frame < 4; ++frame) RunSeconds(0.25f);
    EXPECT_EQ(strikes, 1) << "a clip that has ended passes its mark no more";

    // A mark at the start is passed on entering, and then once each round, two rounds a frame.
    animator.SetTrigger("Spin");
    RunSeconds(0.25f);
    // The clip lasts 0.125 seconds, so the frame passes its start at 0, 0.125 and 0.25: three
    // strikes. The next frame passes 0.375 and 0.5, which makes two more. These lengths are exact
    // in binary, so rounding cannot shift a count.
    EXPECT_EQ(strikes, 1 + 3);
    RunSeconds(0.25f);
    EXPECT_EQ(strikes, 4 + 2);
}

TEST_F(AnimatorTest, AFaultyClipIsRefusedWhenTheAnimatorStarts) {
    struct Case {
        AnimationClip clip;
        const char* problem;
    };
    // In turn: a clip of no length, a key at 0.2 after one at 0.5, a mark at 1.5 in a clip of 1
    // second, and a track for a joint that the body does not have.
    const std::vector<Case> cases = {
        {{"still", 0, false, {}, {}}, "needs a length"},
        {{"back", 1, false, {{"Arm", {{0.5f, Vec3{}}, {0.2f, Vec3{}}}, {}}}, {}}, "out of order"},
        {{"late", 1, false, {}, {{1.5f, "Strike"}}}, "outside itself"},
        {{"lost", 1, false, {{"Tail", {{0, Vec3{}}}, {}}}, {}}, "joint that the model lacks"},
    };
    for (const Case& fault : cases) {
        controller.layers = {{.name = "Base", .states = {{"Only", std::make_shared<AnimationClip>(fault.clip)}}}};
        // Start runs in the child process of the death test, so here the body stays inactive and
        // the next case can start it anew.
        EXPECT_DEATH(Start(), fault.problem) << fault.clip.name;
    }
}

TEST_F(AnimatorTest, ASettledFrameAllocatesNothing) {
    // The swing has position keys, rotation keys and a mark, so that sampling, blending and
    // raising events all happen while allocations are counted.
    AnimationClip swing = *Slide("swing", "Arm", {0, 0, 0}, {0, 1, 0}, 0.1f, true);
    swing.tracks.push_back({"Spine", {}, {{0, noRotation}, {0.1f, FromEuler({0, 90, 0})}}});
    swing.marks = {{0.05f, "Strike"}};
    controller.parameters = {{"Speed", ParameterKind::Float}, {"Use", ParameterKind::Trigger}};
    controller.layers = {
        {.name = "Base",
         .states = {{"Walk", Slide("walk", "Leg", {}, {0, 0, 1}, 0.3f, true)}, {"Run", Slide("run", "Leg", {}, {}, 1)}},
         .transitions = {{"Walk", "Run", {{"Speed", Compare::Greater, 1}}, 0.2f, {}},
                         {"Run", "Walk", {{"Speed", Compare::Less, 1}}, 0.2f, {}}}},
        {.name = "Upper",
         .roots = {"Spine"},
         .states = {{"Hold"}, {"Swing", std::make_shared<AnimationClip>(swing)}},
         .transitions = {{"Hold", "Swing", {{"Use"}}, 0.05f, {}}, {"Swing", "Hold", {}, 0.05f, 1.0f}}}};
    int strikes = 0;
    body.NamedEvent(strike).Add(this, [&] { ++strikes; });
    Start();
    // Frames run before the count begins, so that what is set up at the start is not counted.
    RunFrames();

    EXPECT_EQ(AllocationsDuring([&] {
                  for (int frame = 0; frame < 50; ++frame) {
                      // The speed changes sides every 10 frames, so the base layer keeps fading
                      // between walk and run, while the trigger sets off the upper layer five
                      // times in 50 frames.
                      animator.SetFloat("Speed", frame % 20 < 10 ? 2.0f : 0.0f);
                      if (frame % 10 == 0) animator.SetTrigger("Use");
                      RunFrames();
                  }
              }),
              0);
    // The upper layer rests in a state without a clip until the first trigger, so strikes can only
    // come from the counted frames. Without this check the test could pass with no swing played.
    EXPECT_GT(strikes, 0);
}

} // namespace
} // namespace Tolvan
