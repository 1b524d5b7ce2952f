/*
 * Passes a click on the view to the main menu's view model, subscribing on Show.
 */
#include "game/inventory/craft/craft_button.h"

#include "game/framework/models_holder.h"
#include "game/shell/menu/main_menu.h"

namespace Tolvan {

void CraftButtonViewController::Show() {
    subscriptions.Add(View().OnClick, this, [] { Models().mainMenuViewModel->Show(MainMenuTabs::Craft); });
}

} // namespace Tolvan
