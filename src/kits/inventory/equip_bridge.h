// Equips the character from its inventory: moves an item between the main collection and the slot collections that
// it wears and holds. What a slot held before goes back to the main collection, so nothing is lost.
#pragma once

#include "engine/core/node.h"
#include "kits/inventory/inventory.h"

namespace Tolvan {

class CharacterInventoryBridge final : public Component {
public:
    Ref<Inventory> inventory;
    // Slot collections of the inventory, in the order in which they are tried.
    std::vector<std::string> equippableCollections;

    bool IsEquippable(const ItemCollection* collection) const;
    bool IsEquipped(const ItemInfo& itemInfo) const { return IsEquippable(itemInfo.Collection()); }
    // Of an equippable collection, the first slot that the item fits.
    std::optional<std::pair<ItemSlotCollection*, std::size_t>> TargetFor(const Item& item) const;

    // Into its slot, or out to the main collection. Gives whether it moved.
    bool Equip(const ItemInfo& itemInfo, bool equip);

    // The look that the character shows for the item active in a slot, as the character reports it; none for an empty
    // hand. The character has a single hand, which holds the item of every slot.
    Node* ActiveItem(std::size_t /*slot*/) const { return activeItem.Get(); }
    void SetActiveItem(Node* look) { activeItem = look; }

    // Whenever an item arrives in an equippable slot, by any road.
    Event<const Item&, std::size_t> OnEquipItem;
    Event<const Item&> OnUnequipItem;

private:
    void Enabled() override;
    void Disabled() override;

    Subscriptions subscriptions;
    Ref<Node> activeItem;
};

} // namespace Tolvan
