// Crafting recipes, read from one table, and the processor that crafts them from an inventory's main collection.
//
//     {"recipes": [{"id": 3, "name": "Fire", "ingredients": [{"item": "Wood", "amount": 3}],
//                   "output": [{"item": "Fire", "amount": 1}]}]}
#pragma once

#include "engine/core/service.h"
#include "kits/inventory/item_definition.h"

#include <deque>
#include <filesystem>
#include <vector>

namespace Tolvan {

class Inventory;
class ItemRegister;

struct CraftingRecipe {
    // What saved games hold: written in the table.
    std::uint32_t id = 0;
    std::string name;
    std::vector<ItemAmount> ingredients;
    // The first is the main output.
    std::vector<ItemAmount> output;
    // For the machines: how long one craft takes, in seconds.
    float time = 0;

    const ItemAmount& MainOutput() const { return output.front(); }
};

class RecipeRegister : public Service<RecipeRegister> {
public:
    // Throws StartupError, naming the file and the entry, for a table with anything wrong in it.
    RecipeRegister(const std::filesystem::path& table, const ItemRegister& items);

    // None for a name or id that no recipe has.
    const CraftingRecipe* Find(std::string_view name) const;
    const CraftingRecipe* FindById(std::uint32_t id) const;
    // In the order of the table.
    const std::deque<CraftingRecipe>& Recipes() const { return recipes; }

private:
    std::deque<CraftingRecipe> recipes;
};

// Crafts from the main collection and puts the output there.
class CraftingProcessor {
public:
    bool CanCraft(const CraftingRecipe& recipe, const Inventory& inventory, int times = 1) const;
    // Nothing unless it can.
    bool Craft(const CraftingRecipe& recipe, Inventory& inventory, int times = 1) const;
};

} // namespace Tolvan
