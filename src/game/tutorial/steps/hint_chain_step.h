// A step that watches the game and, at every change that matters, shows the single most useful hint: the first row of
// its chain whose condition holds picks what is done, one frame later, so that the changes of one frame make one hint.
#pragma once

#include "engine/core/listener.h"
#include "engine/core/routine.h"
#include "game/tutorial/tutorial_step_base.h"

#include <functional>
#include <vector>

namespace Tolvan {

class HintChainStep : public TutorialStepBase {
public:
    void Stop() override;

protected:
    struct HintRow {
        std::function<bool()> holds;
        std::function<void()> action;
    };

    // Nothing while the step is not running; where no row holds, the hint stays as it is.
    void UpdateMessages();
    // Replaces the one that is waiting.
    void ActionWithDelay(std::function<void()> action);

    // In the order in which they are asked.
    std::vector<HintRow> rows;
    // What Start listens to; Stop ends them all.
    Subscriptions listeners;

private:
    RoutineHandle pending;
};

} // namespace Tolvan
