/*
 * Plays an animator controller on the joints below a node. Bind turns the names of states,
 * parameters and joints into indices once, and Restart enters the first states. On each OnAnimate,
 * Advance steps the layers through their transitions, mixes their poses from the base upwards,
 * writes the joints and then raises the marks that were passed. Set changes only the values, which
 * the transitions read at the next step.
 */
#include "engine/animation/jointed_animator.h"

#include "engine/core/engine.h"

#include <cmath>
#include <set>

namespace Tolvan {
namespace {

// Searches depth first and leaves out the top itself. Where a name occurs twice, one deep under
// the first child wins over the second child.
Node* FindBelow(const Node& top, std::string_view name) {
    for (Node* child : top.Children()) {
        if (child->name == name) return child;
        if (Node* found = FindBelow(*child, name)) return found;
    }
    return nullptr;
}

// A node's named events keep their names as views, so a mark's name must outlive any animator that raised it.
std::string_view LastingName(const std::string& name) {
    // A set's strings stay where they are as it grows, and nothing is erased here, so the views
    // handed out last as long as the program's statics.
    static std::set<std::string, std::less<>> names;
    return *names.insert(name).first;
}

template <class Value>
bool InOrder(const std::vector<ClipKey<Value>>& keys) {
    return std::ranges::is_sorted(keys, {}, &ClipKey<Value>::time);
}

// SampleKeys searches by halves and so relies on the order tested here. Keys with equal times
// pass.
void Check(const AnimationClip& clip) {
    Require(clip.length > 0, "an animation clip needs a length");
    for (const JointTrack& track : clip.tracks)
        Require(InOrder(track.positions) && InOrder(track.rotations), "an animation clip's keys are out of order");
    for (const ClipMark& mark : clip.marks)
        Require(mark.time >= 0 && mark.time <= clip.length, "an animation clip marks a moment outside itself");
}

// A root counts as below itself. The climb stops before the top, so the animator's own node is not
// compared.
bool IsBelowAny(const Node& joint, const Node& top, const std::vector<const Node*>& roots) {
    for (const Node* node = &joint; node && node != &top; node = node->Parent())
        if (std::ranges::find(roots, node) != roots.end()) return true;
    return false;
}

} // namespace

int Animator::ParameterId(std::string_view name) const {
    const auto& parameters = controller->parameters;
    const auto found = std::ranges::find(parameters, name, &AnimatorParameter::name);
    Require(found != parameters.end(), "the animator has no parameter of that name");
    return static_cast<int>(found - parameters.begin());
}

// Before binding there are no values yet, and the authored initial one stands in.
float Animator::GetFloat(std::string_view name) const {
    const int id = ParameterId(name);
    return values.empty() ? controller->parameters[id].initial : values[id];
}

// An unknown name gives -1 here, whereas ParameterId refuses one.
int Animator::LayerIndex(std::string_view name) const {
    const auto& all = controller->layers;
    const auto found = std::ranges::find(all, name, &AnimatorLayer::name);
    return found == all.end() ? -1 : static_cast<int>(found - all.begin());
}

// During a fade this is the state coming in, not the one going out.
std::string_view Animator::StateName(int layer) const {
    const LayerPlay& play = layers.at(layer);
    return play.states[play.current].state->name;
}

void Animator::Set(int id, ParameterKind kind, float value) {
    Require(controller->parameters.at(id).kind == kind, "an animator parameter is set as the wrong kind");
    // Binding has to come before the write, since Bind ends in Restart, which puts every value
    // back to its initial one.
    if (!bound) Bind();
    values[id] = value;
}

void Animator::Enabled() {
    // A pooled body comes back as new: in its first states, with the authored values and weights.
    if (bound)
        Restart();
    else
        Bind();
    Engine::Instance().OnAnimate.Add(this, &Animator::Advance);
}

void Animator::Restart() {
    // The values go first because Enter runs onEnter, which may set parameters; resetting them
    // afterwards would undo its choice.
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = controller->parameters[i].initial;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        layers[i].weight = controller->layers[i].weight;
        Enter(layers[i], 0, 0);
    }
}

void Animator::Disabled() {
    Engine::Instance().OnAnimate.Remove(this, &Animator::Advance);
}

void Animator::Bind() {
    Require(controller && !controller->layers.empty(), "an animator needs a controller with a layer");
    // Set before the work is done, because Restart below can run an onEnter that calls Set, which
    // would otherwise start binding again.
    bound = true;
    Node& events = eventsNode ? *eventsNode : GetNode();
    marksNode = events;
    values.assign(controller->parameters.size(), 0);
    joints.clear();

    // Runs parallel to joints while binding, so that tracks of several clips and layers that name
    // one joint share its index.
    std::vector<std::string> names;
    layers.clear();
    for (const AnimatorLayer& layer : controller->layers) BindLayer(layer, names, events);

    // Taken once all layers have added their joints, and before any pose is written, so it holds
    // the model as it was built.
    bindPose.clear();
    for (const Ref<Node>& joint : joints) bindPose.push_back({joint->LocalPosition(), joint->LocalRotation()});
    // Gives the working poses one entry per joint, in the same order as joints.
    result = layerPose = scratch = bindPose;

    // A second pass, since moves needs a flag for every joint, also for those that a later layer
    // was the first to name.
    for (std::size_t i = 0; i < layers.size(); ++i) {
        std::vector<const Node*> roots;
        for (const std::string& root : controller->layers[i].roots) {
            const Node* node = FindBelow(GetNode(), root);
            Require(node != nullptr, "an animator layer names a joint that the model lacks");
            roots.push_back(node);
        }
        for (const Ref<Node>& joint : joints)
            layers[i].moves.push_back(roots.empty() || IsBelowAny(*joint, GetNode(), roots));
    }
    Restart();
}

void Animator::BindLayer(const AnimatorLayer& layer, std::vector<std::string>& names, Node& events) {
    Require(!layer.states.empty(), "an animator layer needs a state");
    LayerPlay& play = layers.emplace_back();
    play.weight = layer.weight;
    const auto stateIndex = [&](std::string_view name) {
        const auto found = std::ranges::find(layer.states, name, &AnimatorState::name);
        Require(found != layer.states.end(), "an animator transition names a state that its layer lacks");
        return static_cast<int>(found - layer.states.begin());
    };
    for (const AnimatorState& state : layer.states) {
        // The bound state, and its tracks below, point into the controller and its clips, so those
        // must not be changed while the animator is bound.
        BoundState& played = play.states.emplace_back(BoundState{&state, {}, {}});
        // A state without a clip is allowed: it shows the pose from below and raises no marks.
        if (!state.clip) continue;
        Check(*state.clip);
        for (const JointTrack& track : state.clip->tracks)
            played.tracks.push_back({JointIndex(track.joint, names), &track});
        for (const ClipMark& mark : state.clip->marks)
            played.marks.push_back({mark.time, &events.NamedEvent(EventName<>{LastingName(mark.event)})});
    }
    for (const Transition& transition : layer.transitions) {
        // A from of -1 stands for any state, as an empty name does in the authored transition.
        BoundTransition& taken =
            play.transitions.emplace_back(BoundTransition{transition.from.empty() ? -1 : stateIndex(transition.from),
                                                          stateIndex(transition.to),
                                                          {},
                                                          transition.blend,
                                                          transition.exitTime});
        for (const TransitionCondition& condition : transition.conditions)
            taken.conditions.push_back({ParameterId(condition.parameter), condition.compare, condition.threshold});
    }
}

int Animator::JointIndex(std::string_view name, std::vector<std::string>& names) {
    if (const auto known = std::ranges::find(names, name); known != names.end())
        return static_cast<int>(known - names.begin());
    Node* joint = FindBelow(GetNode(), name);
    Require(joint != nullptr, "an animation clip names a joint that the model lacks");
    names.emplace_back(name);
    joints.emplace_back(joint);
    return static_cast<int>(joints.size() - 1);
}

// All kinds are kept as floats, with zero for not set. Equals and NotEqual compare exactly, which
// suits whole numbers better than measured ones.
bool Animator::Passes(const BoundCondition& condition) const {
    const float value = values[condition.parameter];
    switch (condition.compare) {
    case Compare::IsSet: return value != 0;
    case Compare::IsNotSet: return value == 0;
    case Compare::Greater: return value > condition.threshold;
    case Compare::Less: return value < condition.threshold;
    case Compare::Equals: return value == condition.threshold;
    case Compare::NotEqual: return value != condition.threshold;
    }
    return false;
}

void Animator::Enter(LayerPlay& layer, int state, float blend) {
    // Only one outgoing state is kept. A transition taken in the middle of a fade makes the
    // incoming state the outgoing one at full strength, and the older one drops out. Without a
    // blend there is none.
    layer.previous = blend > 0 ? layer.current : -1;
    layer.previousTime = layer.time;
    layer.blendTime = 0;
    layer.blendLength = blend;
    layer.current = state;
    layer.time = 0;
    layer.fresh = true;
    // Comes last, so that the callback finds the layer already in its new state.
    if (const auto& onEnter = layer.states[state].state->onEnter) onEnter(*this);
}

void Animator::Advance() {
    const float seconds = Time::Delta();
    for (LayerPlay& layer : layers) Step(layer, seconds);

    // The base starts from the bind pose each frame, so nothing adds up from frame to frame. Its
    // weight and roots are not consulted.
    SampleLayer(layers.front(), bindPose, result);
    for (std::size_t i = 1; i < layers.size(); ++i) {
        const LayerPlay& layer = layers[i];
        if (layer.weight <= 0) continue;
        // A joint that the layer's clips leave alone keeps the pose from below.
        SampleLayer(layer, result, layerPose);
        // Weights work on the pose built so far: at 0.25 a joint goes a quarter of the way from
        // there to this layer's pose, and a layer of weight 1 hides what lies below it.
        for (std::size_t j = 0; j < result.size(); ++j) {
            if (!layer.moves[j]) continue;
            result[j].position = glm::mix(result[j].position, layerPose[j].position, layer.weight);
            result[j].rotation = glm::slerp(result[j].rotation, layerPose[j].rotation, layer.weight);
        }
    }
    // A joint may have been destroyed since binding, and is then passed over. The scale is read
    // back from the node, as clips do not key it.
    for (std::size_t j = 0; j < joints.size(); ++j)
        if (Node* joint = joints[j].Get())
            joint->SetLocal({result[j].position, result[j].rotation, joint->LocalScale()});

    // Last, since a listener may change the animator or destroy it.
    for (const LayerPlay& layer : layers) {
        if (!IsLive()) return;
        RaiseMarks(layer);
    }
}

void Animator::Step(LayerPlay& layer, float seconds) {
    // The first transition that passes wins, so their authored order is their priority, and a
    // layer takes at most one per step.
    for (const BoundTransition& transition : layer.transitions) {
        // A transition from any state is skipped when its target is already playing, or it would
        // restart it every frame. One that names its own state as the source may re-enter it.
        if (transition.from != layer.current && (transition.from != -1 || transition.to == layer.current)) continue;
        if (transition.exitTime) {
            const AnimationClip* clip = layer.states[layer.current].state->clip.get();
            // With an exit time of 0.9 and a clip of 2 s the wait lasts until 1.8. Time is not
            // wrapped for looping clips, so after that moment the test holds in later rounds too.
            // A state without a clip does not wait.
            if (clip && layer.time < *transition.exitTime * clip->length) continue;
        }
        if (!std::ranges::all_of(transition.conditions, [&](const auto& c) { return Passes(c); })) continue;
        // Triggers are used up only once the whole transition passes, and before Enter, so that
        // onEnter can set one again. Layers step in order, so a trigger taken by one is gone for
        // those after it.
        for (const BoundCondition& condition : transition.conditions)
            if (controller->parameters[condition.parameter].kind == ParameterKind::Trigger)
                values[condition.parameter] = 0;
        Enter(layer, transition.to, transition.blend);
        break;
    }

    const BoundState& current = layer.states[layer.current];
    // A mark at the very start is passed on entering the state.
    layer.marksFrom = std::exchange(layer.fresh, false) ? std::nextafter(layer.time, -1.0f) : layer.time;
    layer.time += seconds * current.state->speed;
    // A clip that does not loop stops at its end, where marksFrom and marksTo become equal and no
    // mark is raised twice. A looping one lets its time grow, which RaiseMarks needs to count
    // rounds.
    if (const AnimationClip* clip = current.state->clip.get(); clip && !clip->looping)
        layer.time = std::min(layer.time, clip->length);
    layer.marksTo = layer.time;
    // The outgoing state plays on while it fades, but its marks are no longer raised.
    if (layer.previous >= 0) {
        layer.previousTime += seconds * layer.states[layer.previous].state->speed;
        layer.blendTime += seconds;
        if (layer.blendTime >= layer.blendLength) layer.previous = -1;
    }
}

void Animator::RaiseMarks(const LayerPlay& layer) const {
    // The events live on that node.
    if (!marksNode) return;
    const BoundState& state = layer.states[layer.current];
    if (state.marks.empty() || layer.marksTo <= layer.marksFrom) return;
    const AnimationClip& clip = *state.state->clip;
    const float from = layer.marksFrom;
    // A mark counts when it lies after from and no later than marksTo, so one that falls exactly
    // between two frames is raised once.
    for (const BoundMark& mark : state.marks) {
        // A long frame over a looping clip passes a mark once a round.
        int times = from < mark.time && mark.time <= layer.marksTo ? 1 : 0;
        // With a length of 1, a mark at 0.25 and a step from 0.9 to 2.3, the floors are 2 and 0:
        // the mark is raised twice, for 1.25 and 2.25.
        if (clip.looping && clip.length > 0)
            times = static_cast<int>(std::floor((layer.marksTo - mark.time) / clip.length) -
                                     std::floor((from - mark.time) / clip.length));
        for (int i = 0; i < times; ++i) {
            // Tested before each event, because the listener of the one before may have destroyed
            // the animator.
            if (!IsLive()) return;
            mark.event->Raise();
        }
    }
}

void Animator::Sample(const BoundState& state, float time, const Pose& under, Pose& into) const {
    // Copied first, so that a joint without keys keeps the pose from below.
    into = under;
    const AnimationClip* clip = state.state->clip.get();
    if (!clip) return;
    if (clip->looping && clip->length > 0) time = std::fmod(time, clip->length);
    for (const auto& [joint, track] : state.tracks) {
        if (!track->positions.empty()) into[joint].position = SampleKeys(track->positions, time);
        if (!track->rotations.empty()) into[joint].rotation = SampleKeys(track->rotations, time);
    }
}

void Animator::SampleLayer(const LayerPlay& layer, const Pose& under, Pose& into) {
    Sample(layer.states[layer.current], layer.time, under, into);
    if (layer.previous < 0 || layer.blendLength <= 0) return;
    // The outgoing state is laid over the same pose as the incoming one. It goes into scratch,
    // which callers must therefore not pass as under or into.
    Sample(layer.states[layer.previous], layer.previousTime, under, scratch);
    // After 0.03 s of a 0.12 s blend this is 0.25: a quarter of the new state over three quarters
    // of the old.
    const float fadeIn = std::clamp(layer.blendTime / layer.blendLength, 0.0f, 1.0f);
    for (std::size_t j = 0; j < into.size(); ++j) {
        into[j].position = glm::mix(scratch[j].position, into[j].position, fadeIn);
        into[j].rotation = glm::slerp(scratch[j].rotation, into[j].rotation, fadeIn);
    }
}

} // namespace Tolvan
