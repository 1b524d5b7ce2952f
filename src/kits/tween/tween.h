// A sequence of steps played over time: change a property, wait, call back.
//
//     drop = StartTween(*this)
//                .To(lid, localPosition, Vec3{0, 0, 0}, 0.5f, Ease::Linear)
//                .Wait(0.2f)
//                .Call([this] { PlayThud(); });
#pragma once

#include "engine/core/node.h"
#include "kits/tween/ease.h"

#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

namespace Tolvan {

// What a tween changes, as the getter and setter of it.
template <class Owner, class Value>
struct Property {
    Value (Owner::*get)() const;
    void (Owner::*set)(Value);
};

inline constexpr Property<Node, Vec3> localPosition{&Node::LocalPosition, &Node::SetLocalPosition};
inline constexpr Property<Node, Quat> localRotation{&Node::LocalRotation, &Node::SetLocalRotation};
inline constexpr Property<Node, Vec3> localScale{&Node::LocalScale, &Node::SetLocalScale};

enum class LoopType { Restart, Yoyo };

// It ends after its last step, when it is stopped, or when its owner or something that it changes is destroyed.
class Tween final : public Object {
public:
    explicit Tween(const Object& tweenOwner) : owner(tweenOwner) {}

    // From wherever the property is when the step first begins.
    template <class Owner, class Value>
    Tween& To(std::type_identity_t<Owner>& target, Property<Owner, Value> property, std::type_identity_t<Value> end,
              float seconds, Ease ease = defaultEase) {
        return To(
            target, [&target, property] { return (target.*property.get)(); },
            [&target, property](Value value) { (target.*property.set)(value); }, end, seconds, ease);
    }

    // The same through any two callables, which are used only while the target exists.
    template <class Get, class Set, class Value = std::invoke_result_t<Get>>
    Tween& To(const Object& target, Get get, Set set, std::type_identity_t<Value> end, float seconds,
              Ease ease = defaultEase) {
        return Append({target, seconds, [=, start = end, begun = false](float progress) mutable {
                           if (!std::exchange(begun, true)) start = get();
                           set(progress == 1 ? end : Blend(start, end, Eased(ease, progress)));
                       }});
    }

    Tween& Wait(float seconds);
    Tween& Call(std::function<void()> action);

    // A wait before the first run only.
    Tween& Delay(float seconds);
    // Without end.
    Tween& Loop(LoopType type);
    // Runs on in a pause.
    Tween& InRealTime(bool value = true);

    // Leaves everything where it stands. Safe from inside its own steps.
    void Stop() { Expire(); }

private:
    friend class Tweens;

    struct Step {
        Ref<const Object> target;
        float seconds;
        std::function<void(float progress)> apply;
    };

    template <class Value>
    static Value Blend(const Value& from, const Value& to, float amount) {
        if constexpr (std::is_same_v<Value, Quat>)
            return glm::slerp(from, to, amount);
        else
            return from + (to - from) * amount;
    }

    bool IsSharedWithClones() const override { return false; }

    Tween& Append(Step step);
    void Advance();
    bool PlayOneRun();

    Ref<const Object> owner;
    std::vector<Step> steps;
    std::optional<LoopType> loop;
    double runSeconds = 0;
    double intoStep = 0;
    std::size_t stepsDone = 0;
    bool backwards = false;
    bool inRealTime = false;
};

// Keeps hold of one tween at a time: assigning another stops the one before.
class TweenHandle {
public:
    TweenHandle& operator=(Tween& next) {
        Stop();
        tween = next;
        return *this;
    }

    bool IsRunning() const { return static_cast<bool>(tween); }

    void Stop() const {
        if (tween) tween->Stop();
    }

private:
    Ref<Tween> tween;
};

// The tween begins to play after this frame's routines. Give it all its steps at once.
Tween& StartTween(const Object& owner);

} // namespace Tolvan
