/*
 * Opens the main menu at its talents tab when the HUD button is clicked, and keeps the badge in
 * step with the free points by asking the model again after each change of points or level.
 */
#include "game/player/talents/talents_button.h"

#include "game/framework/models_holder.h"
#include "game/player/leveling/leveling_model.h"
#include "game/player/talents/player_attributes_model.h"
#include "game/shell/menu/main_menu.h"

namespace Tolvan {

void TalentsButtonViewController::Show() {
    subscriptions.Add(View().OnClick, this, [] { Models().mainMenuViewModel->Show(MainMenuTabs::Talents); });
}

void TalentsNotificationActivator::Enabled() {
    subscriptions.Add(Models().playerAttributesModel->OnSpendedPointsChanged, this,
                      &TalentsNotificationActivator::Refresh);
    subscriptions.Add(Models().levelingModel->OnLevelChanged, this, &TalentsNotificationActivator::Refresh);
    // The events tell only of changes, so the badge needs this first reading.
    Refresh();
}

void TalentsNotificationActivator::Refresh() const {
    notificationObject->SetActive(Models().playerAttributesModel->GetAvailableFreePoints() > 0);
}

} // namespace Tolvan
