// What a loot container says of itself beside its inventory: the key of its window's title, and whether the player may
// put things into it.
#pragma once

#include "engine/core/component.h"

#include <string>

namespace Tolvan {

class LootObjectSettings final : public Component, public Cloneable {
public:
    // In "Other Table".
    std::string lootObjectName = "Loot";
    bool blockDropToLootInventory = false;
};

} // namespace Tolvan
