/*
 * Refills a due box with random loot as it is opened, and starts the wait for the next refill from
 * that moment.
 */
#include "game/world/spawners/loot_box_spawner.h"

namespace Tolvan {

void LootBoxSpawner::PreOpen() {
    // A box opened again before the next Spawn keeps what was left in it.
    if (!isSpawned || !lootBoxInventory) return;
    ItemCollection& main = lootBoxInventory->MainItemCollection();
    main.RemoveAll();
    for (const ItemAmount& loot : lootSettings.GetRandomLoot()) main.AddItem(loot);
    StartRespawn();
}

void LootBoxSpawner::StartRespawn() {
    Spawner::StartRespawn();
    isSpawned = false;
}

} // namespace Tolvan
