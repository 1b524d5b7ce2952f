/*
 * Photographs the settings window, with its graphics list closed and open, and the main menu on
 * two of its tabs, in every shape and language. The settings list is opened by a tap fed into the
 * input, while the menu is shown through its view model. Both are hidden again after their
 * pictures, as the next language uses the same stage.
 */
#include "engine/ui/dropdown.h"
#include "game/framework/models_holder.h"
#include "game/shell/menu/main_menu.h"
#include "game/shell/settings/settings_view.h"
#include "game/tutorial/tutorial_model.h"
#include "tour/tour.h"

#include <fmt/format.h>

namespace Tolvan {
namespace {

// Presses and releases at the element's centre, with a frame after each. The element must already
// be laid out on the screen, and the frame after the release has run by the time this returns.
void Tap(const Element& element) {
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        Input::Instance().Feed({0, phase, element.ScreenRect().Center()});
        Stage::Run(Stage::frameSeconds);
    }
}

void ShootSettings(const Tour& tour, Stage& stage, const std::string& suffix) {
    auto& window = Views().Show<SettingsView>(ViewConfigID::Settings);
    Stage::Run(0.5);
    tour.Shoot(stage, "menu-settings-" + suffix);
    Tap(window.graphicsDropdown->GetElement());
    tour.Shoot(stage, "menu-settings-dropdown-" + suffix);
    window.graphicsDropdown->Close();
    Views().Hide(window);
}

// Opened on a chest, and then by a player who has finished the tutorial, on a machine.
void ShootMainMenu(const Tour& tour, Stage& stage, const std::string& suffix) {
    MainMenuViewModel& menu = *Models().mainMenuViewModel;
    for (const bool tutorialComplete : {false, true}) {
        // Set before the menu is shown, so that it opens with the right state. The flag outlasts
        // the loop, and starting with false puts it back for the next language.
        Models().TutorialModel->SetIsTutorialComplete(tutorialComplete);
        menu.Show(tutorialComplete ? MainMenuTabs::CraftMachine : MainMenuTabs::Loot);
        Stage::Run(0.5);
        tour.Shoot(stage, fmt::format("menu-main-{}-{}", tutorialComplete ? "machine" : "loot", suffix));
        menu.Hide();
    }
}

} // namespace

void TourMenus(const Tour& tour) {
    Tour::InEveryShapeAndLanguage([&](Stage& stage, const std::string& suffix) {
        ShootSettings(tour, stage, suffix);
        ShootMainMenu(tour, stage, suffix);
    });
}

} // namespace Tolvan
