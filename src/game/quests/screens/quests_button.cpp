/*
 * Opens the main menu at its quests tab on a click, and decides when the button itself is on
 * screen: at once if the tutorial is already complete, otherwise after the model reports it.
 */
#include "game/quests/screens/quests_button.h"

#include "game/framework/models_holder.h"
#include "game/shell/menu/main_menu.h"
#include "game/tutorial/tutorial_model.h"

namespace Tolvan {

void QuestsButtonViewController::Show() {
    subscriptions.Add(View().OnClick, this, [] { Models().mainMenuViewModel->Show(MainMenuTabs::Quests); });
}

void ActivateQuestsButtonController::Enabled() {
    if (Models().TutorialModel->IsTutorialComplete()) {
        view.Show(ViewConfigID::QuestsButton);
        return;
    }
    tutorial.Add(Models().TutorialModel->OnIsTutorialCompleteChanged, this,
                 &ActivateQuestsButtonController::ShowOnceTheTutorialIsOver);
}

void ActivateQuestsButtonController::Disabled() {
    tutorial.Clear();
    view.Hide();
}

void ActivateQuestsButtonController::ShowOnceTheTutorialIsOver() {
    // The event reports a change, not its direction, so the state is read again before the wait
    // ends.
    if (!Models().TutorialModel->IsTutorialComplete()) return;
    tutorial.Clear();
    view.Show(ViewConfigID::QuestsButton);
}

} // namespace Tolvan
