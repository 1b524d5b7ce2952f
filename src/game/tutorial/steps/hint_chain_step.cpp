#include "game/tutorial/steps/hint_chain_step.h"

#include "game/framework/models_holder.h"
#include "game/tutorial/hints/tutorial_messages_model.h"
#include "game/tutorial/steps/tutorial_hints.h"

namespace Tolvan {

void HintChainStep::Stop() {
    TutorialStepBase::Stop();
    HideTutorialLineAndBubble();
    listeners.Clear();
    pending.Stop();
}

void HintChainStep::UpdateMessages() {
    if (!IsActive()) return;
    for (const HintRow& row : rows) {
        if (!row.holds()) continue;
        ActionWithDelay(row.action);
        return;
    }
}

// Counts frames and not game time, so that hints come while the main menu pauses the game.
void HintChainStep::ActionWithDelay(std::function<void()> action) {
    pending.Stop();
    pending = Models().tutorialMessagesModel->StartRoutineFor(*this, After(NextFrame(), std::move(action)));
}

} // namespace Tolvan
