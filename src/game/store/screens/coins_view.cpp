/*
 * Writes the coin balance into the label once on showing, and again each time the coins model
 * raises its change event.
 */
#include "game/store/screens/coins_view.h"

#include "game/framework/models_holder.h"
#include "game/store/coins_model.h"

namespace Tolvan {

void CoinsViewController::Show() {
    subscriptions.Add(Models().coinsModel->OnChanged, this, &CoinsViewController::Refresh);
    Refresh();
}

void CoinsViewController::Refresh() const {
    View().coinsText->SetText(std::to_string(Models().coinsModel->Coins()));
}

} // namespace Tolvan
