// Hand crafting's rules: which recipes the player has unlocked with craft points, and what those points add up to.
// Nothing stores a balance: spent points are always the costs of the unlocked recipes.
#pragma once

#include "engine/core/event.h"
#include "kits/inventory/recipes.h"
#include "kits/saving/record_saver.h"

#include <cstdint>
#include <vector>

namespace Tolvan {

// One row of the hand-craft list.
struct RecipeData {
    const CraftingRecipe* recipe = nullptr;
    // The player level at which it can be unlocked and crafted.
    int openLevel = 1;
    // 0 is open from the start.
    int pointsCost = 0;
};

struct CraftData {
    // In unlock order, each once.
    std::vector<std::uint32_t> openRecipes;

    void Fields(auto& field) { field("openRecipes", openRecipes); }
};

class CraftModel final : public RecordSaver<CraftData> {
public:
    // In the order of the window.
    std::vector<RecipeData> recipeDatas;
    int craftPointsPerLevel = 2;
    int resetOnePointPrice = 1;

    const std::vector<RecipeData>& RecipeDatas() const { return recipeDatas; }
    const std::vector<std::uint32_t>& OpenRecipes() const { return data.openRecipes; }
    int CraftPointsPerLevel() const { return craftPointsPerLevel; }
    int ResetOnePointPrice() const { return resetOnePointPrice; }

    // 0 and level 1 for a recipe that is not in the list.
    int GetRecipeCost(std::uint32_t recipeID) const;
    int GetRecipeLevel(std::uint32_t recipeID) const;

    int GetAllCraftPoints(int playerLevel) const { return craftPointsPerLevel * (playerLevel - 1); }
    int GetSpendedCraftPoints() const;
    int GetNotSpendedCraftPoints(int playerLevel) const {
        return GetAllCraftPoints(playerLevel) - GetSpendedCraftPoints();
    }
    // Does not ask for the level: the window offers unlocking only once it is reached.
    bool CanOpenRecipe(std::uint32_t recipeID, int playerLevel) const {
        return GetNotSpendedCraftPoints(playerLevel) >= GetRecipeCost(recipeID);
    }
    // A free recipe, or one that the list lacks, is open.
    bool IsRecipeOpened(std::uint32_t recipeID) const;

    void AddOpenRecipe(std::uint32_t recipeID);
    void ResetSpendedCraftPoints();
    void ItemCrafted(const ItemAmount& itemAmount) const { OnItemCrafted.Raise(itemAmount); }

    Event<std::uint32_t> OnRecipeOpened;
    // With the main output, once a craft.
    Event<const ItemAmount&> OnItemCrafted;
    Event<> OnCraftPointsReseted;

private:
    // A saved list that names a recipe twice would count its cost twice.
    void ApplyRecord() override;

    const RecipeData* Row(std::uint32_t recipeID) const;
};

} // namespace Tolvan
