// Where the things taken from the world go.
#pragma once

#include "kits/inventory/inventory.h"

namespace Tolvan {

// None while there is no player.
Inventory* FindPlayerInventory();

} // namespace Tolvan
