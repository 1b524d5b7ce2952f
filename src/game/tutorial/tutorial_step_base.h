// One of the tutorial's ten steps: it knows its goal, watches the game for it and reports when the goal is met. The
// tutorial's controller owns the steps and starts and stops them.
#pragma once

#include "engine/core/event.h"
#include "engine/core/object.h"

namespace Tolvan {

class TutorialStepBase : public Object {
public:
    TutorialStepBase() = default;
    TutorialStepBase(const TutorialStepBase&) = delete;
    TutorialStepBase& operator=(const TutorialStepBase&) = delete;

    bool IsActive() const { return isActive; }
    void SetIsActive(bool value) { isActive = value; }

    // Every step calls the base first, except where it must tidy up before it counts as stopped.
    virtual void Start() { isActive = true; }
    virtual void Stop() { isActive = false; }

    // The controller's whole chain runs inside this call, the stop of this step and the start of the next included,
    // so a step must expect to be stopped from inside its own handlers.
    void CompleteStep() { OnStepComplete.Raise(*this); }

    Event<TutorialStepBase&> OnStepComplete;

private:
    bool isActive = false;
};

} // namespace Tolvan
