/*
 * Turns a table of hand poses into an animator controller for whatever is held. Clip makes each
 * row of swings a clip that moves the joint Grip from rest, through the row's poses and back to
 * rest, with marks for the whoosh and the strike. HeldSwings sets these clips round a still Rest
 * state, which is left on the trigger Use together with the Swing integer. That integer must be
 * set by the time Use fires.
 */
#include "content/player/swings.h"

#include "kits/character/held_items.h"

#include <array>

namespace Tolvan {
namespace {

// One moment of a swing: where the grip is, counted from its rest, and how it is turned.
struct Pose {
    float time;
    Vec3 offset;
    // Added to restTurn angle by angle before the conversion to a rotation, not applied as a
    // rotation after it: Punch's first pose turns the grip to (40, -24, 0).
    Vec3 turn;
};

struct Swing {
    SwingKind kind;
    // Names both the clip and its state, and the transitions find the state by it, so it must be
    // unique and not "Rest".
    const char* name;
    // The whoosh starts with the forward motion; the strike comes at its end.
    float forward;
    // Equal to the second pose's time in each row. The forward time is the first pose's, except
    // for Draw, where it is 0.4 and the first pose comes at 0.36.
    float strike;
    float length;
    // In rising time, strictly between 0 and length, since Clip adds the rest keys at both ends.
    std::vector<Pose> poses;
};

// Heavier things are drawn back further and longer, land later and take longer to come home.
const std::array swings{
    Swing{SwingKind::Punch,
          "Punch",
          0.08f,
          0.16f,
          0.4f,
          {{0.08f, {0.03f, -0.01f, -0.07f}, {15, -12, 0}},
           {0.16f, {-0.1f, 0.08f, 0.24f}, {5, -5, 0}},
           {0.24f, {-0.07f, 0.05f, 0.18f}, {10, -8, 0}}}},
    Swing{SwingKind::Chop,
          "Chop",
          0.16f,
          0.3f,
          0.62f,
          {{0.16f, {0.07f, 0.15f, -0.06f}, {-40, -10, -25}},
           {0.3f, {-0.08f, -0.08f, 0.17f}, {72, -20, 12}},
           {0.38f, {-0.07f, -0.1f, 0.15f}, {68, -18, 10}}}},
    Swing{SwingKind::Overhead,
          "Overhead",
          0.2f,
          0.38f,
          0.78f,
          {{0.2f, {0.0f, 0.22f, -0.1f}, {-62, -12, 0}},
           {0.38f, {-0.04f, -0.13f, 0.17f}, {86, -12, 0}},
           {0.48f, {-0.04f, -0.14f, 0.16f}, {82, -12, 0}}}},
    Swing{SwingKind::Slash,
          "Slash",
          0.1f,
          0.22f,
          0.5f,
          {{0.1f, {0.13f, 0.08f, 0.0f}, {20, -55, -35}},
           {0.22f, {-0.22f, -0.04f, 0.14f}, {55, 40, -70}},
           {0.3f, {-0.24f, -0.06f, 0.12f}, {50, 45, -72}}}},
    Swing{SwingKind::Heavy,
          "Heavy",
          0.24f,
          0.44f,
          0.88f,
          {{0.24f, {0.09f, 0.2f, -0.13f}, {-58, -10, -22}},
           {0.44f, {-0.07f, -0.14f, 0.18f}, {82, -25, 10}},
           {0.58f, {-0.07f, -0.16f, 0.16f}, {80, -24, 10}}}},
    Swing{SwingKind::Thrust,
          "Thrust",
          0.14f,
          0.24f,
          0.58f,
          {{0.14f, {0.02f, 0.03f, -0.13f}, {0, -12, 0}},
           {0.24f, {-0.08f, 0.02f, 0.32f}, {-4, -6, 0}},
           {0.32f, {-0.08f, 0.01f, 0.3f}, {-2, -6, 0}}}},
    Swing{SwingKind::Push,
          "Push",
          0.12f,
          0.24f,
          0.55f,
          {{0.12f, {0.0f, 0.05f, -0.05f}, {0, -12, 0}},
           {0.24f, {-0.06f, 0.12f, 0.22f}, {-15, -5, 0}},
           {0.36f, {-0.05f, 0.11f, 0.2f}, {-12, -6, 0}}}},
    Swing{SwingKind::Draw,
          "Draw",
          0.4f,
          0.46f,
          0.75f,
          {{0.36f, {-0.02f, 0.04f, -0.04f}, {-5, -14, 0}},
           {0.46f, {-0.03f, 0.05f, 0.03f}, {-8, -12, 0}},
           {0.52f, {-0.02f, 0.04f, 0.01f}, {-6, -12, 0}}}},
};

std::shared_ptr<const AnimationClip> Clip(const Swing& swing) {
    JointTrack grip{.joint = "Grip"};
    grip.positions.push_back({0, restPlace});
    grip.rotations.push_back({0, FromEuler(restTurn)});
    for (const Pose& pose : swing.poses) {
        grip.positions.push_back({pose.time, restPlace + pose.offset});
        grip.rotations.push_back({pose.time, FromEuler(restTurn + pose.turn)});
    }
    // Ends in the very pose of the Rest clip, so the way back has no jump to hide.
    grip.positions.push_back({swing.length, restPlace});
    grip.rotations.push_back({swing.length, FromEuler(restTurn)});
    return std::make_shared<AnimationClip>(
        AnimationClip{.name = swing.name,
                      .length = swing.length,
                      .tracks = {std::move(grip)},
                      .marks = {{swing.forward, std::string(OnSwingForward.text)},
                                {swing.strike, std::string(OnAnimatorItemUse.text)}}});
}

} // namespace

std::shared_ptr<const AnimatorController> HeldSwings() {
    auto rest = std::make_shared<AnimationClip>(
        AnimationClip{.name = "Rest",
                      .length = 1,
                      .looping = true,
                      .tracks = {{"Grip", {{0, restPlace}}, {{0, FromEuler(restTurn)}}}}});
    AnimatorLayer hand{.name = "Hand", .states = {{"Rest", rest}}};
    for (const Swing& swing : swings) {
        hand.states.push_back({swing.name, Clip(swing)});
        // Both conditions must hold, so with Swing at 3 the trigger starts Slash and no other. The
        // ways in leave from Rest alone: no swing leads straight into another.
        hand.transitions.push_back(
            {"Rest",
             swing.name,
             {{"Use"}, {std::string(swingParameter), Compare::Equals, static_cast<float>(swing.kind)}},
             0.05f,
             {}});
        hand.transitions.push_back({swing.name, "Rest", {}, 0.1f, 1.0f});
    }
    AnimatorController controller;
    controller.parameters = {{"Use", ParameterKind::Trigger}, {std::string(swingParameter), ParameterKind::Int}};
    controller.layers = {std::move(hand)};
    return std::make_shared<const AnimatorController>(std::move(controller));
}

} // namespace Tolvan
