/*
 * Rolls each cell by itself in a weighted draw, and keeps a result only if it names an item in an
 * amount of at least 1.
 */
#include "game/world/loot/random_loot_settings.h"

#include "engine/core/random.h"

namespace Tolvan {

std::vector<ItemAmount> RandomLootSettings::GetRandomLoot() const {
    std::vector<ItemAmount> loot;
    for (const RandomLootCell& cell : randomLootCells)
        if (const ItemAmount pair = GetRandomLootFromCell(cell); pair.definition && pair.amount >= 1)
            loot.push_back(pair);
    return loot;
}

ItemAmount RandomLootSettings::GetRandomLootFromCell(const RandomLootCell& cell) {
    if (cell.randomLootItems.empty()) return {};
    float sum = 0;
    for (const RandomLootItem& row : cell.randomLootItems) sum += row.chanceVeight;
    const float draw = Random().Between(0, sum + cell.noItemChanceVeight);
    float runningTotal = 0;
    for (const RandomLootItem& row : cell.randomLootItems) {
        runningTotal += row.chanceVeight;
        // Rows weighing 1 and 3 beside 4 for nothing draw from 0 to 8: up to 1 takes the first
        // row, up to 4 the second, and more falls through to the empty return.
        if (draw <= runningTotal) return {row.itemDefinition, Random().IntegerBetween(row.minAmaunt, row.maxAmaunt)};
    }
    return {};
}

} // namespace Tolvan
