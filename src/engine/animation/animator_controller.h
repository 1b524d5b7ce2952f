// What an animator plays, authored once and shared by every model of a kind: its parameters, and its layers of states
// with the transitions between them.
#pragma once

#include "engine/animation/clip.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tolvan {

class Animator;

enum class ParameterKind { Float, Bool, Int, Trigger };

struct AnimatorParameter {
    std::string name;
    ParameterKind kind = ParameterKind::Float;
    float initial = 0;
};

enum class Compare { IsSet, IsNotSet, Greater, Less, Equals, NotEqual };

// A test of one parameter. A trigger passes while it is set, and is used up by the transition that it lets through.
struct TransitionCondition {
    std::string parameter;
    Compare compare = Compare::IsSet;
    float threshold = 0;
};

struct Transition {
    // The state's own name, or empty to leave from any state of the layer but the target.
    std::string from;
    std::string to;
    std::vector<TransitionCondition> conditions;
    // Seconds over which the new state fades in over the old.
    float blend = 0.1f;
    // When set, the transition waits until the state has played this fraction of its clip.
    std::optional<float> exitTime;
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    float speed = 1;
    // Runs each time the state is entered, so that one state can pick among variants through a parameter.
    std::function<void(Animator&)> onEnter;
};

struct AnimatorLayer {
    std::string name;
    float weight = 1;
    // The joints that the layer moves, with all below them; empty for the whole model. The first state is entered
    // first.
    std::vector<std::string> roots;
    std::vector<AnimatorState> states;
    std::vector<Transition> transitions;
};

struct AnimatorController {
    std::vector<AnimatorParameter> parameters;
    // The first is the base; each one after it lays its joints over those below, by its weight.
    std::vector<AnimatorLayer> layers;
};

} // namespace Tolvan
