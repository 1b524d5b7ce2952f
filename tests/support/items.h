// The catalogue's items and the player's inventory, as the tests of the running game reach them.
#pragma once

#include "engine/core/failure.h"
#include "engine/core/node.h"
#include "game/framework/models_holder.h"
#include "kits/inventory/inventory.h"
#include "kits/inventory/item_register.h"

namespace Tolvan {

inline const ItemDefinition& Definition(std::string_view name) {
    const ItemDefinition* definition = ItemRegister::Instance().Find(name);
    Require(definition != nullptr, "no such item");
    return *definition;
}

inline Inventory& PlayerInventory() {
    return *Models().playerGO->FindBelow<Inventory>();
}

} // namespace Tolvan
