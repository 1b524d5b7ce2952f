/*
 * Records the requested container and its settings first and then raises the event, so that the
 * loot tab opened in answer finds both already set.
 */
#include "game/inventory/loot/loot_view.h"

#include "game/framework/models_holder.h"
#include "game/shell/menu/main_menu.h"

namespace Tolvan {

void LootViewModel::ShowLootView(Inventory& inventory, LootObjectSettings* settings) {
    lootInventory = inventory;
    lootObjectSettings = settings;
    OnShowLootView.Raise();
}

void ActivateLootViewController::Enabled() {
    subscriptions.Add(Models().lootViewModel->OnShowLootView, this,
                      [] { Models().mainMenuViewModel->Show(MainMenuTabs::Loot); });
}

} // namespace Tolvan
