// A chest that is filled afresh the first time it is opened after its due time, replacing what was left in it.
#pragma once

#include "game/world/loot/random_loot_settings.h"
#include "game/world/spawners/spawner.h"
#include "kits/inventory/inventory.h"

namespace Tolvan {

class LootBoxSpawner final : public Spawner, public Cloneable {
public:
    LootBoxSpawner() { respawnDelaySec = 60; }

    Ref<Inventory> lootBoxInventory;
    RandomLootSettings lootSettings;

    // Just before the loot window opens on the box.
    void PreOpen();

    bool IsSpawned() const { return isSpawned; }

private:
    void Spawn() override { isSpawned = true; }
    void StartRespawn() override;

    bool isSpawned = false;
};

} // namespace Tolvan
