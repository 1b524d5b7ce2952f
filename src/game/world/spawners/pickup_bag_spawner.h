// Drops a roll of loot as pickups where it stands, for a destroyed object's authored events.
#pragma once

#include "engine/core/node.h"
#include "game/world/loot/random_loot_settings.h"

namespace Tolvan {

class PickupBagSpawner final : public Component, public Cloneable {
public:
    RandomLootSettings randomLootSettings;
    // Something with an ItemPickup and its ItemObject below it.
    Template itemPickupTemplate;

    // One pickup for each stack rolled, beside this one in the tree.
    void Spawn();
};

} // namespace Tolvan
