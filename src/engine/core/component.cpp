/*
 * Moves a component between created, live and doomed, running the hook that goes with each change.
 * Flags change before their hook runs, so a hook that calls back in here finds the new state and
 * does not set itself off again.
 */
#include "engine/core/component.h"

#include "engine/core/routine_scheduler.h"
#include "engine/core/scene_tree.h"

namespace Tolvan {

void Component::SetEnabled(bool value) {
    enabled = value;
    // In the constructor there is no node yet, so only the flag is kept.
    if (node) EnableOrDisableIfDue();
}

void Component::Destroy() {
    if (std::exchange(doomed, true)) return;
    // Comes before Retire, so that Disabled still runs with its Refs filled.
    EnableOrDisableIfDue();
    Retire();
    SceneTree::Instance().FreeAtFrameEnd(*this);
}

RoutineHandle Component::StartRoutineFor(const Object& client, Routine routine) {
    if (doomed || !node->IsActiveInTree()) return {};
    std::erase_if(routines, [](const RoutineHandle& earlier) { return !earlier.IsRunning(); });
    RoutineRun& run = RoutineScheduler::Instance().Add(std::move(routine), client);
    // A copy, because the routine may start or stop others in Begin and so change the list.
    const RoutineHandle handle = routines.emplace_back(run);
    run.Begin();
    return handle;
}

void Component::StopAllRoutines() {
    for (const RoutineHandle& routine : routines) routine.Stop();
    routines.clear();
}

void Component::DoWithout(Recurring hook) {
    SceneTree::Instance().Unlist(*this, hook);
    placeInList[hook] = notOverridden;
}

void Component::CreateIfDue() {
    if (created || doomed || !node->IsActiveInTree()) return;
    created = true;
    Created();
}

void Component::EnableOrDisableIfDue() {
    const auto shouldBeLive = [this] { return enabled && !doomed && node->IsActiveInTree(); };
    if (live && (disableOwed || !shouldBeLive())) {
        live = disableOwed = false;
        SceneTree::Instance().Leave(*this);
        Disabled();
    }
    // Created may disable or destroy the component, so whether it should be live is asked afresh
    // below.
    CreateIfDue();
    if (!live && shouldBeLive()) {
        live = true;
        SceneTree::Instance().Enter(*this);
        Enabled();
    }
}

// If an earlier hook switches the node on again, this one is still disabled and enabled, to start its routines anew.
void Component::NodeDeactivated() {
    StopAllRoutines();
    disableOwed = live;
}

void Component::AnnounceDestroyed() {
    if (std::exchange(created, false)) Destroyed();
}

void Component::Retire() {
    doomed = true;
    StopAllRoutines();
    Expire();
}

} // namespace Tolvan
