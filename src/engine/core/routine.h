// A coroutine that a component runs across frames, and the things it can wait for.
//
//     Routine Torch::BurnOut(float seconds) {
//         co_await Seconds(seconds);
//         flame->SetActive(false);
//     }
//
// Take parameters by value, and never make a routine of a lambda that captures: both would dangle after the first wait.
#pragma once

#include "engine/core/ref.h"

#include <coroutine>
#include <utility>

namespace Tolvan {

class RoutineRun;

// Does nothing until it is given to Component::StartRoutine, or awaited by another routine. An awaited one is a part
// of its caller, and stops with it.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame finished) const noexcept;
    };

    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        [[noreturn]] void unhandled_exception() const;

        RoutineRun* run = nullptr;
        std::coroutine_handle<> caller;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (frame) frame.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Frame caller) const;
    void await_resume() const {}

private:
    friend class RoutineRun;

    explicit Routine(Frame newFrame) : frame(newFrame) {}

    Frame frame;
};

struct NextFrame : std::suspend_always {
    void await_suspend(Routine::Frame frame) const;
};

// Ends once the next physics step has been simulated.
struct NextPhysicsStep : std::suspend_always {
    void await_suspend(Routine::Frame frame) const;
};

// Of game time. No time, or less, ends in the next frame.
struct Seconds : std::suspend_always {
    explicit Seconds(double duration) : seconds(duration) {}
    void await_suspend(Routine::Frame frame) const;

    double seconds;
};

// The same in real time, which runs on in a pause.
struct RealSeconds : std::suspend_always {
    explicit RealSeconds(double duration) : seconds(duration) {}
    void await_suspend(Routine::Frame frame) const;

    double seconds;
};

// A wait that is asked at once, and then once a frame, whether it is over.
class Condition : public std::suspend_always {
public:
    virtual bool Holds() const = 0;
    bool await_suspend(Routine::Frame frame) const;

protected:
    ~Condition() = default;
};

template <class Predicate>
class Until final : public Condition {
public:
    explicit Until(Predicate isOver) : predicate(std::move(isOver)) {}
    bool Holds() const override { return predicate(); }

private:
    Predicate predicate;
};

// Refers to a started routine. Awaiting it waits until that routine has finished or been stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<RoutineRun> started) : run(started) {}

    bool IsRunning() const { return static_cast<bool>(run); }

    // From inside the routine itself, it goes on as far as its next wait and ends there.
    void Stop() const;

    auto operator co_await() const {
        return Until([awaited = run] { return !awaited; });
    }

private:
    Ref<RoutineRun> run;
};

// The commonest routine: `StartRoutine(After(NextFrame(), [this] { Refresh(); }))`.
template <class Wait, class Action>
Routine After(Wait wait, Action action) {
    co_await wait;
    action();
}

} // namespace Tolvan
