/*
 * Photographs the crafting window in each state a recipe can be in, once for every stage and
 * suffix that the tour hands over. ShootWindow first puts the player's level, craft points and bag
 * into a known state, then opens the menu at one recipe after another. The stage must run after
 * the menu is shown or hidden, or the picture would catch the state before it.
 */
#include "game/framework/models_holder.h"
#include "game/framework/views/views_system.h"
#include "game/inventory/craft/craft_model.h"
#include "game/inventory/craft/craft_view.h"
#include "game/player/leveling/leveling_model.h"
#include "game/shell/menu/main_menu.h"
#include "kits/inventory/inventory.h"
#include "kits/inventory/item_register.h"
#include "kits/localization/localization.h"
#include "tour/tour.h"

#include <fmt/format.h>

namespace Tolvan {
namespace {

// The three states of a recipe: one that can be made, one that waits for a level, one that waits for points.
struct Shot {
    std::string_view name;
    std::string_view recipe;
};

constexpr std::array shots{Shot{"craftable", "Axe Stone"}, Shot{"locked", "Axe Iron"}, Shot{"unlock", "Bow Wooden"}};

// Empties the bag first, so what can be made rests on these six wood and four stone alone.
void Stock() {
    ItemCollection& bag = Models().playerGO->FindBelow<Inventory>()->MainItemCollection();
    bag.RemoveAll();
    bag.AddItem({ItemRegister::Instance().Find("Wood"), 6});
    bag.AddItem({ItemRegister::Instance().Find("Stone"), 4});
}

void ShootWindow(const Tour& tour, Stage& stage, const std::string& suffix) {
    Models().levelingModel->SetPlayerLevel(2);
    Models().craftModel->ResetSpendedCraftPoints();
    Stock();
    for (const Shot& shot : shots) {
        Models().mainMenuViewModel->Show(MainMenuTabs::Craft, RecipeRegister::Instance().Find(shot.recipe)->id);
        Stage::Run(0.5);
        tour.Shoot(stage, fmt::format("craft-{}-{}", shot.name, suffix));
        Models().mainMenuViewModel->Hide();
        Stage::Run(0.3);
    }
    // The menu has been hidden and given time to go, so this picture is of the screen without it.
    tour.Shoot(stage, "craft-button-" + suffix);

    // With points spent, which the reset buys back, and an ingredient described.
    Models().craftModel->AddOpenRecipe(RecipeRegister::Instance().Find("Bow Wooden")->id);
    // Opened only now, since the loop above pictures this same recipe while it still waits for
    // points.
    Models().mainMenuViewModel->Show(MainMenuTabs::Craft, RecipeRegister::Instance().Find("Bow Wooden")->id);
    Stage::Run(0.3);
    // The menu must be up and the stage run by now: front() needs an active craft view, and the
    // cast throws if it is of another type.
    dynamic_cast<CraftView&>(*Views().ActiveViews(ViewConfigID::Craft).front())
        .craftIngredientsView->OnIngredientSlotClicked(0);
    Stage::Run(0.3);
    tour.Shoot(stage, "craft-unlocked-" + suffix);
    Models().mainMenuViewModel->Hide();
    Stage::Run(0.3);
}

} // namespace

void TourCraft(const Tour& tour) {
    Tour::InEveryShapeAndLanguage([&](Stage& stage, const std::string& suffix) { ShootWindow(tour, stage, suffix); });
}

} // namespace Tolvan
