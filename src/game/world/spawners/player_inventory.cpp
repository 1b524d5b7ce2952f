/*
 * Looks the player's inventory up afresh below the player's node on each call.
 */
#include "game/world/spawners/player_inventory.h"

#include "engine/core/node.h"
#include "game/framework/models_holder.h"

namespace Tolvan {

Inventory* FindPlayerInventory() {
    return Models().playerGO ? Models().playerGO->FindBelow<Inventory>() : nullptr;
}

} // namespace Tolvan
