// recipes.json beside the recipes themselves: the hand-craft list in the order of the craft window, with the level at
// which each recipe opens and the craft points that unlock it.
//
//     {"craftPointsPerLevel": 2, "resetOnePointPrice": 1,
//      "handCraft": [{"recipe": "Fire", "openLevel": 1, "pointsCost": 0}], "recipes": [...]}
#pragma once

#include "engine/core/authored_file.h"
#include "game/inventory/craft/craft_model.h"

namespace Tolvan {

struct HandCraftTable {
    int craftPointsPerLevel = 0;
    // Coins for each spent point, to have them all back.
    int resetOnePointPrice = 0;
    std::vector<RecipeData> recipes;
};

// Each row names a recipe of the register, once; the recipes that the first steps of the game lead through are there,
// open from the start.
HandCraftTable ReadHandCraft(const AuthoredFile& file, const RecipeRegister& recipes);

} // namespace Tolvan
