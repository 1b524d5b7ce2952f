/*
 * Turns the hand-craft part of the authored file into a HandCraftTable, and refuses the file at
 * the first entry that breaks a rule. Each row is checked against the recipe register as it is
 * read, and the checks on the whole list follow once every row is in. The code after each refusal
 * relies on Refuse not returning, since it goes on to use the value just found missing.
 */
#include "content/inventory/craft_tables.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace Tolvan {
namespace {

// The first recipes that a new player is led through: they must open at once.
constexpr std::array<std::string_view, 3> firstRecipes{"Axe Stone", "PickaxeStone", "Fire"};

int Count(const AuthoredFile& file, const Json& json, std::string_view field, const std::string& entry, int least) {
    const std::optional<std::int64_t> number = json[field].AsInteger();
    // The range is tested before the cast, so 3000000000 is refused instead of being narrowed to
    // some other int.
    if (!number || !std::in_range<int>(*number) || *number < least)
        file.Refuse(fmt::format("{} {}", entry, field), fmt::format("is no whole number from {}", least));
    return static_cast<int>(*number);
}

} // namespace

HandCraftTable ReadHandCraft(const AuthoredFile& file, const RecipeRegister& recipes) {
    const Json& root = file.Root();
    HandCraftTable table{.craftPointsPerLevel = Count(file, root, "craftPointsPerLevel", "the table", 0),
                         .resetOnePointPrice = Count(file, root, "resetOnePointPrice", "the table", 0)};
    for (const Json& json : file.Expect<Json::List>(root["handCraft"], "handCraft")) {
        const auto& name = file.Expect<std::string>(json["recipe"], "a hand recipe's name");
        const std::string entry = "hand recipe " + name;
        const CraftingRecipe* recipe = recipes.Find(name);
        if (!recipe) file.Refuse(entry, "names no recipe");
        // Rows are compared by the recipe they point to, against those read so far, so the second
        // of two equal rows is the one refused.
        if (std::ranges::any_of(table.recipes, [&](const RecipeData& row) { return row.recipe == recipe; }))
            file.Refuse(entry, "comes twice");
        table.recipes.push_back({.recipe = recipe,
                                 .openLevel = Count(file, json, "openLevel", entry, 1),
                                 .pointsCost = Count(file, json, "pointsCost", entry, 0)});
    }
    // This waits for the full list, so the first recipes may stand anywhere in it. A "Fire" row
    // with openLevel 2 is refused just as a missing one is.
    for (const std::string_view name : firstRecipes) {
        const auto row =
            std::ranges::find(table.recipes, name, [](const RecipeData& data) { return data.recipe->name; });
        if (row == table.recipes.end() || row->openLevel != 1 || row->pointsCost != 0)
            file.Refuse(fmt::format("hand recipe {}", name), "must be in the list, open at level 1 for no points");
    }
    // The fire bakes it, and the first steps of the game find it by this name.
    if (!recipes.Find("Meat Baked")) file.Refuse("recipe Meat Baked", "is missing");
    return table;
}

} // namespace Tolvan
