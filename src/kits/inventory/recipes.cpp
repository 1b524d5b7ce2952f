/*
 * Reads the recipes into a register and crafts them. The constructor resolves ingredient and
 * output names to definitions of the ItemRegister, so that register must outlive the recipes,
 * which keep pointers into it. CraftingProcessor holds no state: Craft first asks CanCraft, then
 * takes the ingredients from the main collection and adds the output to it.
 */
#include "kits/inventory/recipes.h"

#include "engine/core/authored_file.h"
#include "kits/inventory/inventory.h"
#include "kits/inventory/item_register.h"

#include <algorithm>

namespace Tolvan {
namespace {

std::vector<ItemAmount> ReadAmounts(const AuthoredFile& file, const ItemRegister& items, const Json& list,
                                    const std::string& entry) {
    std::vector<ItemAmount> read;
    for (const Json& row : file.Expect<Json::List>(list, entry)) {
        const ItemDefinition& definition = items.Expect(file, row["item"], entry + " item");
        const std::optional<std::int64_t> amount = row["amount"].AsInteger();
        // Both 1 and 10000 pass. The check comes before the cast, so the value is known to fit an
        // int.
        if (!amount || *amount < 1 || *amount > 10'000) file.Refuse(entry, "needs an amount from 1 to 10000");
        read.push_back({&definition, static_cast<int>(*amount)});
    }
    return read;
}

} // namespace

RecipeRegister::RecipeRegister(const std::filesystem::path& table, const ItemRegister& items) {
    const AuthoredFile file(table);
    for (const Json& row : file.Expect<Json::List>(file.Root()["recipes"], "recipes")) {
        const auto& name = file.Expect<std::string>(row["name"], "a recipe's name");
        const std::string entry = "recipe " + name;
        const std::optional<std::int64_t> id = row["id"].AsInteger();
        if (!id || !std::in_range<std::uint32_t>(*id)) file.Refuse(entry, "has no id that fits 32 bits");
        if (Find(name)) file.Refuse(entry, "comes twice");
        if (FindById(static_cast<std::uint32_t>(*id))) file.Refuse(entry, "shares its id with another recipe");
        // The duplicate checks above search this same deque, so they have to run before the new
        // recipe joins it. A refusal further down throws out of the constructor, so no half-filled
        // recipe is left in a usable register.
        CraftingRecipe& recipe = recipes.emplace_back();
        recipe.id = static_cast<std::uint32_t>(*id);
        recipe.name = name;
        recipe.ingredients = ReadAmounts(file, items, row["ingredients"], entry + " ingredients");
        recipe.output = ReadAmounts(file, items, row["output"], entry + " output");
        // MainOutput takes the front of the output, which needs at least one entry.
        if (recipe.ingredients.empty() || recipe.output.empty()) file.Refuse(entry, "needs ingredients and output");
        if (const Json* time = row.Find("time")) {
            const std::optional<double> seconds = time->AsNumber();
            // Zero is allowed, and is also what a recipe without a time has.
            if (!seconds || *seconds < 0) file.Refuse(entry, "has a time that is no number of seconds");
            recipe.time = static_cast<float>(*seconds);
        }
    }
}

const CraftingRecipe* RecipeRegister::Find(std::string_view name) const {
    const auto found = std::ranges::find(recipes, name, &CraftingRecipe::name);
    return found == recipes.end() ? nullptr : &*found;
}

const CraftingRecipe* RecipeRegister::FindById(std::uint32_t id) const {
    const auto found = std::ranges::find(recipes, id, &CraftingRecipe::id);
    return found == recipes.end() ? nullptr : &*found;
}

bool CraftingProcessor::CanCraft(const CraftingRecipe& recipe, const Inventory& inventory, int times) const {
    // Zero or fewer crafts would ask for no ingredients at all.
    if (times < 1) return false;
    const ItemCollection& main = inventory.MainItemCollection();
    // One definition may come twice among the ingredients.
    return std::ranges::all_of(recipe.ingredients, [&](const ItemAmount& ingredient) {
        // Sums all entries of this definition. With Wood 2 and Wood 3 crafted twice, each entry
        // asks for 10; tested one by one they would ask for 4 and 6, and 6 Wood would seem enough.
        int needed = 0;
        for (const ItemAmount& other : recipe.ingredients)
            if (other.definition == ingredient.definition) needed += other.amount;
        return main.HasItem(*ingredient.definition, needed * times);
    });
}

bool CraftingProcessor::Craft(const CraftingRecipe& recipe, Inventory& inventory, int times) const {
    // Everything is checked before anything is removed, so a refused craft leaves the inventory as
    // it was.
    if (!CanCraft(recipe, inventory, times)) return false;
    ItemCollection& main = inventory.MainItemCollection();
    // Entries of one definition are removed in turn: 4 and then 6 make up the 10 that CanCraft
    // asked for.
    for (const ItemAmount& ingredient : recipe.ingredients)
        main.RemoveItem(*ingredient.definition, ingredient.amount * times);
    for (const ItemAmount& made : recipe.output) main.AddItem({made.definition, made.amount * times});
    return true;
}

} // namespace Tolvan
