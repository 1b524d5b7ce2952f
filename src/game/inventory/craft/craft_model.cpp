/*
 * Tells which recipes are open and what they cost, from the rows and the list of opened ids. The
 * points spent are summed from that list on demand, so an id must stand in it only once:
 * AddOpenRecipe skips a repeat, and ApplyRecord removes those in a record.
 */
#include "game/inventory/craft/craft_model.h"

#include <algorithm>

namespace Tolvan {
namespace {

bool Holds(const std::vector<std::uint32_t>& ids, std::uint32_t id) {
    return std::ranges::find(ids, id) != ids.end();
}

} // namespace

const RecipeData* CraftModel::Row(std::uint32_t recipeID) const {
    const auto found = std::ranges::find_if(
        recipeDatas, [recipeID](const RecipeData& row) { return row.recipe && row.recipe->id == recipeID; });
    return found == recipeDatas.end() ? nullptr : &*found;
}

int CraftModel::GetRecipeCost(std::uint32_t recipeID) const {
    const RecipeData* row = Row(recipeID);
    return row ? row->pointsCost : 0;
}

int CraftModel::GetRecipeLevel(std::uint32_t recipeID) const {
    const RecipeData* row = Row(recipeID);
    return row ? row->openLevel : 1;
}

int CraftModel::GetSpendedCraftPoints() const {
    int spent = 0;
    for (const std::uint32_t id : data.openRecipes) spent += GetRecipeCost(id);
    return spent;
}

bool CraftModel::IsRecipeOpened(std::uint32_t recipeID) const {
    // A recipe that costs 0 is open without being listed, and so is an id without a row, as its
    // cost is 0.
    return Holds(data.openRecipes, recipeID) || GetRecipeCost(recipeID) == 0;
}

void CraftModel::AddOpenRecipe(std::uint32_t recipeID) {
    if (Holds(data.openRecipes, recipeID)) return;
    data.openRecipes.push_back(recipeID);
    OnRecipeOpened.Raise(recipeID);
}

void CraftModel::ApplyRecord() {
    // Keeps the first of each id in order: 7, 3, 7 becomes 7, 3, and the cost of 7 counts once.
    std::vector<std::uint32_t> unique;
    for (const std::uint32_t id : data.openRecipes)
        if (!Holds(unique, id)) unique.push_back(id);
    data.openRecipes = std::move(unique);
}

void CraftModel::ResetSpendedCraftPoints() {
    data.openRecipes.clear();
    OnCraftPointsReseted.Raise();
}

} // namespace Tolvan
