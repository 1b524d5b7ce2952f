/*
 * Starts, resumes and frees routines. Waits for a frame or step sit in plain lists, waits for a
 * time in two heaps with the earliest on top. A Waiter holds its run weakly, so ending a routine
 * leaves its waits behind, to be skipped or swept out later. End() only queues the run;
 * FreeEnded() destroys its coroutine.
 */
#include "engine/core/routine_scheduler.h"

#include "engine/core/time.h"

#include <algorithm>
#include <functional>

namespace Tolvan {

RoutineRun::RoutineRun(Routine started, const Object& startedFor, std::size_t position)
    : routine(std::move(started)), client(startedFor), index(position) {
    routine.frame.promise().run = this;
}

void RoutineRun::End() {
    // A second call must not queue the run again, or FreeEnded() would reach for it after it was
    // freed.
    if (!Exists()) return;
    Expire();
    RoutineScheduler::Instance().ended.push_back(this);
}

bool RoutineRun::StillWanted() {
    if (!client) End();
    return Exists();
}

RoutineRun& RoutineScheduler::Add(Routine routine, const Object& client) {
    // The size before insertion is the new run's place in the list, which FreeEnded() relies on.
    return *runs.emplace_back(std::make_unique<RoutineRun>(std::move(routine), client, runs.size()));
}

void RoutineScheduler::AwaitPhysicsStep(const Waiter& waiter) {
    // With 10 runs, the sweep waits until more than 36 waits are listed, so its cost is spread
    // over many calls.
    if (IsMostlyStale(nextStep.size())) std::erase_if(nextStep, [](const Waiter& other) { return !other.run; });
    nextStep.push_back(waiter);
}

void RoutineScheduler::AwaitSeconds(const Waiter& waiter, double seconds) {
    AddTimer(gameTimers, waiter, Time::Now(), seconds);
}

void RoutineScheduler::AwaitRealSeconds(const Waiter& waiter, double seconds) {
    AddTimer(realTimers, waiter, Time::RealNow(), seconds);
}

void RoutineScheduler::AddTimer(std::vector<Timer>& heap, const Waiter& waiter, double now, double seconds) {
    const double due = now + seconds - Time::tolerance;
    // A wait of 0 is due just before now and goes to the next frame. Negating the test sends NaN
    // there too, which would otherwise upset the heap's order.
    if (!(due > now)) {
        AwaitFrame(waiter);
        return;
    }
    if (IsMostlyStale(heap.size())) {
        std::erase_if(heap, [](const Timer& timer) { return !timer.waiter.run; });
        // Erasing from the middle breaks the heap order that push_heap needs.
        std::ranges::make_heap(heap, std::greater{});
    }
    heap.push_back({due, timersStarted++, waiter});
    std::ranges::push_heap(heap, std::greater{});
}

void RoutineScheduler::ResumeForFrame() {
    resumedInFrame = ResumeAll(thisFrame);
    resumedInFrame += ResumeDue(gameTimers, Time::Now());
    resumedInFrame += ResumeDue(realTimers, Time::RealNow());
}

std::size_t RoutineScheduler::ResumeAll(std::vector<Waiter>& waiters) {
    std::size_t resumed = 0;
    for (const Waiter& waiter : waiters) {
        if (!waiter.StillWanted()) continue;
        ++resumed;
        // The wait goes into nextFrame, not into the list being walked, so it is asked again one
        // frame later.
        if (waiter.condition && !waiter.condition->Holds())
            AwaitFrame(waiter);
        else if (waiter.StillWanted()) // Asking the condition may have stopped it.
            waiter.frame.resume();
    }
    waiters.clear();
    return resumed;
}

std::size_t RoutineScheduler::ResumeDue(std::vector<Timer>& heap, double now) {
    std::size_t resumed = 0;
    while (!heap.empty() && heap.front().due <= now) {
        std::ranges::pop_heap(heap, std::greater{});
        // Copied and popped before resuming, because the routine may push a new timer onto this
        // same heap.
        const Waiter waiter = heap.back().waiter;
        heap.pop_back();
        if (!waiter.StillWanted()) continue;
        ++resumed;
        waiter.frame.resume();
    }
    return resumed;
}

void RoutineScheduler::FreeEnded() {
    while (!ended.empty()) {
        const std::size_t index = ended.back()->index;
        ended.pop_back();
        // The last run fills the gap: of four runs, freeing number 1 moves number 3 there, and its
        // index must follow.
        std::swap(runs[index], runs.back());
        runs[index]->index = index;
        // Freed only once the lists are in order: the destructors of its locals may start or end other routines.
        const std::unique_ptr<RoutineRun> freed = std::move(runs.back());
        runs.pop_back();
    }
}

} // namespace Tolvan
