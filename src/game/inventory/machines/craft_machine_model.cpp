#include "game/inventory/machines/craft_machine_model.h"

#include "game/framework/models_holder.h"
#include "game/shell/menu/main_menu.h"

#include <algorithm>
#include <cmath>

namespace Tolvan {

int CraftMachineModel::CoinsSkipPrice(const CraftMachine& machine) const {
    const CraftMachineRecipe* recipe = machine.CurrentCraftRecipe();
    if (!recipe) return 0;
    if (IsTutorialFireFreeSkip && recipe->Recipe().name == "Meat Baked") return 0;
    // A unit restored from a save that cannot finish keeps counting below nothing; it is not paid for backwards.
    const double price = std::ceil(machine.CraftTimeLeftSec() / 60.0 * oneMinuteSkipCoinsCost);
    return static_cast<int>(std::max(0.0, price));
}

void ActivateCraftMachineViewController::Enabled() {
    subscriptions.Add(Models().craftMachineViewModel->OnShowCraftMachineView, this,
                      [] { Models().mainMenuViewModel->Show(MainMenuTabs::CraftMachine); });
}

} // namespace Tolvan
