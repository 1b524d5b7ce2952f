// Keeps the started routines and resumes them when their waits end. A wait for a time costs nothing until it is due.
#pragma once

#include "engine/core/routine.h"
#include "engine/core/service.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Tolvan {

// One started routine. It stops existing when it ends, but its locals live to the end of the frame, because it may be
// ended by something that it is in the middle of calling.
class RoutineRun final : public Object {
public:
    RoutineRun(Routine started, const Object& startedFor, std::size_t position);

    void Begin() const { routine.frame.resume(); }
    void End();

    // Whether it may go on. Ends it if its client is gone.
    bool StillWanted();

private:
    friend class RoutineScheduler;

    bool IsSharedWithClones() const override { return false; }

    Routine routine;
    Ref<const Object> client;
    std::size_t index;
};

class RoutineScheduler : public Service<RoutineScheduler> {
public:
    struct Waiter {
        Waiter(Routine::Frame waiting, const Condition* awaited = nullptr)
            : run(waiting.promise().run), frame(waiting), condition(awaited) {}

        bool StillWanted() const { return run && run->StillWanted(); }

        Ref<RoutineRun> run;
        std::coroutine_handle<> frame;
        const Condition* condition;
    };

    RoutineRun& Add(Routine routine, const Object& client);

    void AwaitFrame(const Waiter& waiter) { nextFrame.push_back(waiter); }
    void AwaitPhysicsStep(const Waiter& waiter);
    void AwaitSeconds(const Waiter& waiter, double seconds);
    void AwaitRealSeconds(const Waiter& waiter, double seconds);

    // A wait never ends in the frame or step in which it began, so each opens by setting its waiters apart.
    void BeginFrame() { thisFrame.swap(nextFrame); }
    void BeginPhysicsStep() { thisStep.swap(nextStep); }
    void ResumeForFrame();
    void ResumeForPhysicsStep() { ResumeAll(thisStep); }

    void FreeEnded();

    // How many waits the last frame looked at. One for a time is not looked at before it is due.
    std::size_t ResumedInFrame() const { return resumedInFrame; }

private:
    friend class RoutineRun;

    struct Timer {
        double due;
        std::uint64_t order;
        Waiter waiter;

        bool operator>(const Timer& other) const { return due != other.due ? due > other.due : order > other.order; }
    };

    void AddTimer(std::vector<Timer>& heap, const Waiter& waiter, double now, double seconds);
    std::size_t ResumeAll(std::vector<Waiter>& waiters);
    static std::size_t ResumeDue(std::vector<Timer>& heap, double now);

    // Waits of stopped routines stay where they are until they come up, or until they outnumber the real ones.
    bool IsMostlyStale(std::size_t waitCount) const { return waitCount > 2 * runs.size() + 16; }

    std::vector<std::unique_ptr<RoutineRun>> runs;
    std::vector<RoutineRun*> ended;
    std::vector<Waiter> thisFrame, nextFrame;
    std::vector<Waiter> thisStep, nextStep;
    std::vector<Timer> gameTimers, realTimers;
    std::uint64_t timersStarted = 0;
    std::size_t resumedInFrame = 0;
};

} // namespace Tolvan
