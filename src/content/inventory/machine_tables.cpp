/*
 * Turns the recipe file's "machines" list into a table from machine name to recipes, and looks
 * lists up in it. The reader checks each entry as it meets it, then goes through machineNames once
 * more to find those left without recipes. The checks count on Refuse not returning: the line
 * after the null check already reads the recipe's time.
 */
#include "content/inventory/machine_tables.h"

#include <algorithm>

namespace Tolvan {

const std::vector<CraftMachineRecipe>& MachineRecipeTable::Of(std::string_view machine) const {
    // Static, because the caller gets a reference that must outlive the call.
    static const std::vector<CraftMachineRecipe> none;
    const auto found = byMachine.find(machine);
    return found == byMachine.end() ? none : found->second;
}

MachineRecipeTable ReadMachineRecipes(const AuthoredFile& file, const RecipeRegister& recipes) {
    MachineRecipeTable table;
    for (const Json& json : file.Expect<Json::List>(file.Root()["machines"], "machines")) {
        const auto& machine = file.Expect<std::string>(json["machine"], "a machine's name");
        const std::string entry = "machine " + machine;
        if (std::ranges::find(machineNames, machine) == machineNames.end()) file.Refuse(entry, "names no machine");
        if (table.byMachine.contains(machine)) file.Refuse(entry, "comes twice");
        // The list exists from here on even if the entry names no recipes; the loop at the end
        // refuses such an empty list just as it does a machine that has no entry.
        std::vector<CraftMachineRecipe>& list = table.byMachine[machine];
        for (const Json& name : file.Expect<Json::List>(json["recipes"], entry + " recipes")) {
            const auto& recipeName = file.Expect<std::string>(name, entry + " recipe");
            const CraftingRecipe* recipe = recipes.Find(recipeName);
            if (!recipe) file.Refuse(entry, "names no recipe " + recipeName);
            if (recipe->time <= 0) file.Refuse(entry, "names " + recipeName + ", which has no time");
            // Pointers are enough to compare, since both come from the same register.
            if (std::ranges::any_of(list, [&](const CraftMachineRecipe& row) { return row.recipe == recipe; }))
                file.Refuse(entry, "names " + recipeName + " twice");
            list.push_back({recipe, recipe->time});
        }
    }
    for (const std::string_view machine : machineNames)
        if (table.Of(machine).empty()) file.Refuse("machine " + std::string(machine), "has no recipes");
    return table;
}

} // namespace Tolvan
