/*
 * Equips through the bridge found from the inventory's node upwards; without an inventory or a
 * bridge, a drop does nothing here.
 */
#include "game/inventory/actions/drop_equip_actions.h"

#include "engine/core/node.h"
#include "kits/inventory/equip_bridge.h"

namespace Tolvan {
namespace {

CharacterInventoryBridge* BridgeOf(const ItemInfo& itemInfo) {
    return itemInfo.inventory ? itemInfo.inventory->GetNode().FindAbove<CharacterInventoryBridge>() : nullptr;
}

} // namespace

void ItemViewDropEquipAction::Drop(const ItemInfo& source, const ItemInfo& /*destination*/) {
    if (CharacterInventoryBridge* bridge = BridgeOf(source)) bridge->Equip(source, true);
}

void ItemViewDropExchangeEquipAction::Drop(const ItemInfo& source, const ItemInfo& destination) {
    CharacterInventoryBridge* bridge = BridgeOf(source);
    // An empty destination means that nothing was swapped, so there is nothing to equip.
    if (bridge && destination && destination.amount > 0 && bridge->IsEquippable(source.Collection()))
        bridge->Equip(destination, true);
}

} // namespace Tolvan
