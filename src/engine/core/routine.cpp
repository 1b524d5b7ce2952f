/*
 * Passes control along a chain of routines and between that chain and the scheduler. An awaited
 * routine takes over its caller's run, so one RoutineRun stands for the whole chain. Waits hand
 * the suspended frame to the scheduler, and a finished routine resumes its caller or ends the run.
 */
#include "engine/core/routine.h"

#include "engine/core/routine_scheduler.h"

#include <exception>

namespace Tolvan {

void Routine::promise_type::unhandled_exception() const {
    std::terminate();
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) const {
    RoutineRun* run = caller.promise().run;
    // A run that has ended goes no further: its frames stay suspended until the scheduler frees
    // them.
    if (!run->StillWanted()) return std::noop_coroutine();
    frame.promise().run = run;
    frame.promise().caller = caller;
    return frame;
}

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Frame finished) const noexcept {
    const promise_type& promise = finished.promise();
    if (promise.caller && promise.run->StillWanted()) return promise.caller;
    promise.run->End();
    return std::noop_coroutine();
}

void NextFrame::await_suspend(Routine::Frame frame) const {
    RoutineScheduler::Instance().AwaitFrame({frame});
}

void NextPhysicsStep::await_suspend(Routine::Frame frame) const {
    RoutineScheduler::Instance().AwaitPhysicsStep({frame});
}

void Seconds::await_suspend(Routine::Frame frame) const {
    RoutineScheduler::Instance().AwaitSeconds({frame}, seconds);
}

void RealSeconds::await_suspend(Routine::Frame frame) const {
    RoutineScheduler::Instance().AwaitRealSeconds({frame}, seconds);
}

bool Condition::await_suspend(Routine::Frame frame) const {
    RoutineRun& run = *frame.promise().run;
    // Holds() may itself stop the run. Returning true then leaves it suspended with no wait
    // queued, while false lets it go straight on.
    if (run.StillWanted() && Holds()) return !run.StillWanted();
    RoutineScheduler::Instance().AwaitFrame({frame, this});
    return true;
}

void RoutineHandle::Stop() const {
    if (run) run->End();
}

} // namespace Tolvan
