// A loot table: what a body, a catch, a node, a box, a bag or a reward yields each time. Each cell gives one stack at
// most, picked by weight, and the weight of nothing may win instead.
#pragma once

#include "kits/inventory/item_definition.h"

#include <vector>

namespace Tolvan {

struct RandomLootItem {
    const ItemDefinition* itemDefinition = nullptr;
    int minAmaunt = 1;
    int maxAmaunt = 1;
    float chanceVeight = 1;
};

struct RandomLootCell {
    std::vector<RandomLootItem> randomLootItems;
    float noItemChanceVeight = 0;
};

class RandomLootSettings {
public:
    std::vector<RandomLootCell> randomLootCells;

    // A new list, a pair for each cell that gave something, in the order of the cells. Uses the shared generator.
    std::vector<ItemAmount> GetRandomLoot() const;

private:
    static ItemAmount GetRandomLootFromCell(const RandomLootCell& cell);
};

} // namespace Tolvan
