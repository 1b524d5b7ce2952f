/*
 * Opens the main menu at its inventory tab on a click, and redraws the button's fill whenever the
 * carried weight or the capacity changes.
 */
#include "game/inventory/window/inventory_button.h"

#include "game/framework/models_holder.h"
#include "game/inventory/weight/items_weight.h"
#include "game/shell/menu/main_menu.h"

namespace Tolvan {

void InventoryButtonViewController::Show() {
    subscriptions.Add(View().OnClick, this, [] { Models().mainMenuViewModel->Show(MainMenuTabs::Inventory); });
    subscriptions.Add(Models().itemsWeightModel->OnWeightChanged, this, &InventoryButtonViewController::Refresh);
    subscriptions.Add(Models().itemsWeightModel->OnMaxWeightChanged, this, &InventoryButtonViewController::Refresh);
    // Filled at once, and not only at the next change of weight.
    Refresh();
}

// The fill is the carried share of the capacity, so 50 of 100 gives 0.5. The colour follows the
// model's own overload test, not the fill.
void InventoryButtonViewController::Refresh() const {
    const ItemsWeightModel& weight = *Models().itemsWeightModel;
    View().fillImage->SetFillAmount(weight.AllItemsWeight() / weight.MaxItemsWeight());
    View().fillImage->SetColor(weight.IsInventoryOverloaded() ? View().overloadedFillColor : View().normalFillColor);
}

} // namespace Tolvan
