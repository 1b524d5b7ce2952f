/*
 * Fills a popup with recipes by passing data down through views that already exist: the controller
 * gives the list to the popup view, which gives a recipe to each row, which gives an ingredient to
 * each item view. No views are created, so recipes or ingredients beyond the number of views are
 * not shown.
 */
#include "game/inventory/machines/recipes_popup.h"

#include "engine/core/node.h"
#include "game/framework/views/views_system.h"

namespace Tolvan {
namespace {

void ShowItem(ItemView& view, const ItemAmount& amount) {
    view.GetNode().SetActive(true);
    ItemInfo info;
    info.item.emplace(*amount.definition);
    info.amount = amount.amount;
    view.SetValue(info);
}

} // namespace

void RecipeView::SetRecipe(const CraftingRecipe& recipe) const {
    for (std::size_t i = 0; i < itemViewInredients.size(); ++i) {
        ItemView* view = itemViewInredients[i].Get();
        if (!view) continue;
        // With four views and two ingredients, views 0 and 1 are filled and 2 and 3 are hidden.
        if (i < recipe.ingredients.size())
            ShowItem(*view, recipe.ingredients[i]);
        else
            view->GetNode().SetActive(false);
    }
    if (itemViewRsult) ShowItem(*itemViewRsult, recipe.MainOutput());
}

void RecipesPopupView::SetRecipes(const std::vector<CraftMachineRecipe>& recipes) const {
    for (std::size_t i = 0; i < recipeViews.size(); ++i) {
        RecipeView* view = recipeViews[i].Get();
        if (!view) continue;
        const bool shown = i < recipes.size();
        view->GetNode().SetActive(shown);
        if (shown) view->SetRecipe(recipes[i].Recipe());
    }
}

void RecipesPopupViewController::Show() {
    View().SetRecipes(Data().recipes);
    subscriptions.Add(View().OnClose, this, [this] { Views().Hide(Ref<IView>(View())); });
}

} // namespace Tolvan
