/*
 * Shoots the hints of tutorial steps 2 to 10 in every shape and language. Each entry of a table
 * names a step, a picture and a function that prepares the bag and the menu. ShootSteps empties
 * the bag, prepares it, starts the step by itself, shoots it and stops it. The entries share one
 * player and one menu, so each has to be cleared away before the next.
 */
#include "game/framework/models_holder.h"
#include "game/inventory/craft/craft_view.h"
#include "game/inventory/window/player_inventory_view.h"
#include "game/shell/menu/main_menu.h"
#include "game/tutorial/tutorial_controller.h"
#include "kits/inventory/inventory.h"
#include "kits/inventory/item_register.h"
#include "tour/tour.h"

#include <fmt/format.h>

namespace Tolvan {
namespace {

Inventory& Bag() {
    return *Models().playerGO->FindBelow<Inventory>();
}

void Give(std::string_view item, int amount = 1) {
    // The name must be in the register, as the found item is used at once.
    Bag().MainItemCollection().AddItem(Item(*ItemRegister::Instance().Find(item)), amount);
}

// Null when no main menu is shown, which is how ShootSteps tells whether there is one to hide.
MainMenuView* Menu() {
    const auto shown = Views().ActiveViews(ViewConfigID::MainMenu);
    return shown.empty() ? nullptr : dynamic_cast<MainMenuView*>(shown.front().Get());
}

// Each step runs on its own, from a bag made ready for the hint that the picture is of.
struct StepPicture {
    // The key into the built steps. It may repeat: steps 3 and 4 each have two pictures, told
    // apart by name and preparation.
    int step;
    std::string_view name;
    // A plain function pointer, which keeps the table constexpr; the lambdas therefore cannot
    // capture anything.
    void (*prepare)();
};

constexpr std::array pictures{
    StepPicture{2, "bars", [] {}},
    StepPicture{3, "berries-world", [] {}},
    StepPicture{3, "berries-slot",
                [] {
                    // Given before the menu opens, so that the window comes up with the berries
                    // already in a slot.
                    Give("Berries", 3);
                    Models().mainMenuViewModel->Show(MainMenuTabs::Inventory);
                }},
    StepPicture{4, "axe-button", [] {}},
    StepPicture{4, "axe-recipe", [] { Models().mainMenuViewModel->Show(MainMenuTabs::Craft); }},
    StepPicture{5, "palm", [] {}},
    StepPicture{6, "pickaxe-drag",
                [] {
                    Give("PickaxeStone");
                    Models().mainMenuViewModel->Show(MainMenuTabs::Inventory);
                }},
    StepPicture{7, "stone", [] {}},
    StepPicture{8, "fire-tab",
                [] {
                    Give("Fire");
                    Models().mainMenuViewModel->Show(MainMenuTabs::Craft);
                }},
    StepPicture{9, "meat", [] {}},
    StepPicture{10, "fire-world", [] {}},
};

void ShootSteps(const Tour& tour, Stage& stage, const std::string& suffix) {
    for (const StepPicture& picture : pictures) {
        // Otherwise the berries or tools given for an earlier picture would still be in the bag.
        Bag().MainItemCollection().RemoveAll();
        picture.prepare();
        Stage::Run(0.2);
        // Built anew for each picture, so a step shown twice keeps nothing from its first run. The
        // local must outlive the reference taken from it, up to Stop.
        TutorialController::Steps steps = TutorialController::BuildSteps();
        TutorialStepBase& step = *steps.at(picture.step);
        step.Start();
        // The bars' hint waits a second for nothing; the others come a frame later and then fade their shade in.
        Stage::Run(1.2);
        tour.Shoot(stage, fmt::format("tutorial-{}-{}-{}", picture.step, picture.name, suffix));
        step.Stop();
        // Entries with an empty preparation may have no menu open, so it is hidden only if it is
        // there.
        if (Menu()) Models().mainMenuViewModel->Hide();
        Stage::Run(0.2);
    }
}

} // namespace

void TourTutorial(const Tour& tour) {
    Tour::InEveryShapeAndLanguage([&](Stage& stage, const std::string& suffix) { ShootSteps(tour, stage, suffix); });
}

} // namespace Tolvan
