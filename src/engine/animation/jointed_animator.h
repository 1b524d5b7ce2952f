// Plays an animator controller on the joints of the model below its node: the nodes that the clips name. Each frame,
// after the routines, it moves the states on, blends them into a pose, sets the joints, and raises the clips' marks
// as named events on its events node.
#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/node.h"

#include <algorithm>

namespace Tolvan {

class Animator final : public Component, public IAnimator, public Cloneable {
public:
    Animator() = default;
    // A clone binds again, to its own joints.
    Animator(const Animator& original)
        : Component(original), controller(original.controller), eventsNode(original.eventsNode) {}

    // Wired before the node is switched on.
    std::shared_ptr<const AnimatorController> controller;
    // Where the marks are raised; the animator's own node when empty.
    Ref<Node> eventsNode;

    // Unknown names are a mistake in the code.
    int ParameterId(std::string_view name) const;
    void SetFloat(int id, float value) { Set(id, ParameterKind::Float, value); }
    void SetFloat(std::string_view name, float value) { SetFloat(ParameterId(name), value); }
    void SetBool(std::string_view name, bool value) {
        Set(ParameterId(name), ParameterKind::Bool, value ? 1.0f : 0.0f);
    }
    void SetInteger(std::string_view name, int value) {
        Set(ParameterId(name), ParameterKind::Int, static_cast<float>(value));
    }
    void SetTrigger(std::string_view name) override { Set(ParameterId(name), ParameterKind::Trigger, 1); }
    void ResetTrigger(std::string_view name) { Set(ParameterId(name), ParameterKind::Trigger, 0); }
    float GetFloat(std::string_view name) const;
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    int GetInteger(std::string_view name) const { return static_cast<int>(GetFloat(name)); }

    int LayerIndex(std::string_view name) const;
    float LayerWeight(int layer) const { return layers.at(layer).weight; }
    void SetLayerWeight(int layer, float value) { layers.at(layer).weight = std::clamp(value, 0.0f, 1.0f); }

    std::string_view StateName(int layer = 0) const;

private:
    struct JointPose {
        Vec3 position;
        Quat rotation;
    };
    using Pose = std::vector<JointPose>;

    struct BoundCondition {
        int parameter;
        Compare compare;
        float threshold;
    };
    struct BoundTransition {
        int from;
        int to;
        std::vector<BoundCondition> conditions;
        float blend;
        std::optional<float> exitTime;
    };
    struct BoundTrack {
        int joint;
        const JointTrack* track;
    };
    struct BoundMark {
        float time;
        Event<>* event;
    };
    struct BoundState {
        const AnimatorState* state;
        std::vector<BoundTrack> tracks;
        std::vector<BoundMark> marks;
    };
    struct LayerPlay {
        std::vector<BoundState> states;
        std::vector<BoundTransition> transitions;
        std::vector<bool> moves;
        float weight = 1;
        int current = 0;
        float time = 0;
        int previous = -1;
        float previousTime = 0;
        float blendTime = 0;
        float blendLength = 0;
        // What the marks of this step are looked for in.
        float marksFrom = 0;
        float marksTo = 0;
        bool fresh = true;
    };

    void Enabled() override;
    void Disabled() override;

    void Bind();
    void Restart();
    void BindLayer(const AnimatorLayer& layer, std::vector<std::string>& names, Node& events);
    int JointIndex(std::string_view name, std::vector<std::string>& names);
    bool Passes(const BoundCondition& condition) const;
    void Enter(LayerPlay& layer, int state, float blend);
    void Advance();
    void Step(LayerPlay& layer, float seconds);
    void Sample(const BoundState& state, float time, const Pose& under, Pose& into) const;
    void SampleLayer(const LayerPlay& layer, const Pose& under, Pose& into);
    void RaiseMarks(const LayerPlay& layer) const;
    void Set(int id, ParameterKind kind, float value);

    Ref<Node> marksNode;
    std::vector<Ref<Node>> joints;
    std::vector<float> values;
    std::vector<LayerPlay> layers;
    Pose bindPose, result, layerPose, scratch;
    bool bound = false;
};

} // namespace Tolvan
