// recipes.json beside the recipes themselves: which machine makes which recipes, in the order that it tries them.
//
//     {"machines": [{"machine": "Fire", "recipes": ["Meat Baked", "Fish Baked"]}], "recipes": [...]}
#pragma once

#include "engine/core/authored_file.h"
#include "game/inventory/machines/craft_machine.h"

#include <array>
#include <map>
#include <string_view>

namespace Tolvan {

// The pieces that work as machines, by their item's name: each must have its list.
inline constexpr std::array<std::string_view, 10> machineNames{
    "Fire",      "Campfire",        "Furnace", "Tanning Rack",  "Drying Rack",
    "Workbench", "Water Collector", "Loom",    "Alchemy Table", "Garden Bed"};

struct MachineRecipeTable {
    std::map<std::string, std::vector<CraftMachineRecipe>, std::less<>> byMachine;

    // Empty for a name that is no machine's.
    const std::vector<CraftMachineRecipe>& Of(std::string_view machine) const;
};

// Every recipe named must have a time; every machine must have a list.
MachineRecipeTable ReadMachineRecipes(const AuthoredFile& file, const RecipeRegister& recipes);

} // namespace Tolvan
