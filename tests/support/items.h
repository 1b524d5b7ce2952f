// The catalogue's items and the player's inventory, as the tests of the running game reach them.
#pragma once

#include "engine/core/failure.h"
#include "engine/core/node.h"
#include "game/framework/models_holder.h"
#include "kits/inventory/equip_bridge.h"
#include "kits/inventory/inventory.h"
#include "kits/inventory/item_register.h"

#include <algorithm>

namespace Tolvan {

inline const ItemDefinition& Definition(std::string_view name) {
    const ItemDefinition* definition = ItemRegister::Instance().Find(name);
    Require(definition != nullptr, "no such item");
    return *definition;
}

inline Inventory& PlayerInventory() {
    return *Models().playerGO->FindBelow<Inventory>();
}

// One more of it, from the bag into the player's hand.
inline void EquipInHand(std::string_view name) {
    ItemCollection& bag = PlayerInventory().MainItemCollection();
    bag.AddItem(Item(Definition(name)), 1);
    const auto stack =
        std::ranges::find(bag.Stacks(), name, [](const ItemStack& held) { return held.item.Definition().name; });
    const ItemInfo held = ItemInfo::Of(bag, static_cast<std::size_t>(stack - bag.Stacks().begin()));
    Require(Models().playerGO->Get<CharacterInventoryBridge>()->Equip(held, true), "it cannot be held");
}

} // namespace Tolvan
