// The list of what a machine makes: for each recipe, its ingredients and what comes of them.
#pragma once

#include "game/framework/views/view_controller.h"
#include "game/inventory/machines/craft_machine.h"
#include "game/inventory/views/item_view.h"

namespace Tolvan {

// Holds its own list, taken by value and moved in, so later changes to the caller's vector do not
// reach the popup.
struct RecipesPopupDataViewController : IDataViewController {
    RecipesPopupDataViewController() = default;
    explicit RecipesPopupDataViewController(std::vector<CraftMachineRecipe> list) : recipes(std::move(list)) {}

    std::vector<CraftMachineRecipe> recipes;
};

class RecipeView final : public Component, public Cloneable {
public:
    // In the order of the ingredients. An empty reference still uses up its position, so the
    // ingredient at that index is not shown.
    std::vector<Ref<ItemView>> itemViewInredients;
    Ref<ItemView> itemViewRsult;

    void SetRecipe(const CraftingRecipe& recipe) const;
};

class RecipesPopupView final : public ViewBase {
public:
    std::vector<Ref<RecipeView>> recipeViews;

    void SetRecipes(const std::vector<CraftMachineRecipe>& recipes) const;
    void CloseClick() const { OnClose.Raise(); }

    // Raised by CloseClick; the controller answers by hiding the view through the view system.
    Event<> OnClose;
};

class RecipesPopupViewController final : public ViewControllerBase<RecipesPopupView, RecipesPopupDataViewController> {
    void Show() override;
    void Hide() override {}
};

} // namespace Tolvan
