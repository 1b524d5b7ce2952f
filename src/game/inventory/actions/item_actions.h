// The game's item actions: eat, drop, move to the other open inventory, open, and equip or take off.
#pragma once

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "game/inventory/actions/localized_item_action.h"
#include "kits/inventory/item_pickup.h"

#include <functional>

namespace Tolvan {

class ItemSlotCollection;

// How Drop and Move ask how many, from 1 to a maximum: the answer comes later, once the player has chosen, and
// never after the owner has gone. Without one, the whole amount is taken.
using AmountAsker = std::function<void(int maxAmount, Object& owner, std::function<void(int)> answer)>;

// One at a time, with a pause between that all food shares.
class ConsumeItemActions final : public LocalizedItemAction {
public:
    ConsumeItemActions() : LocalizedItemAction("Consume", "Key_Consume") {}

    bool CanInvoke(const ItemInfo& itemInfo, ItemUser& user) override;
    void Invoke(const ItemInfo& itemInfo, ItemUser& user) override;
};

// Puts the chosen amount on the ground in front of the user, as a pickup that is kept with the saved game.
class DropAtPositionItemAction final : public LocalizedItemAction {
public:
    DropAtPositionItemAction() : LocalizedItemAction("Drop", "Key_Drop") {}

    bool m_useQuantityPicker = true;
    bool m_RemoveOnDrop = true;
    // In the dropping object's own space.
    Vec3 dropPosition{0, 0.2f, 1.2f};
    Template pickupTemplate;
    AmountAsker askAmount;

    ItemPickup* GetItemPickup() const { return m_ItemPickup.Get(); }

    bool CanInvoke(const ItemInfo&, ItemUser&) override { return true; }
    void Invoke(const ItemInfo& itemInfo, ItemUser& user) override;

    // At most what the stack still holds: the pickup is made first, and only what leaves the stack goes into it.
    void Drop(const ItemInfo& itemInfo, ItemUser* user, int amount);

private:
    Ref<ItemPickup> m_ItemPickup;
};

// Between the two inventories of MoveToOtherInventoryActionModel, as much as the other side takes.
class MoveToOtherInventoryItemAction final : public LocalizedItemAction {
public:
    MoveToOtherInventoryItemAction() : LocalizedItemAction("Move", "Key_Move") {}

    bool m_useQuantityPicker = true;
    AmountAsker askAmount;

    bool CanInvoke(const ItemInfo& itemInfo, ItemUser& user) override;
    void Invoke(const ItemInfo& itemInfo, ItemUser& user) override;

    void Move(const ItemInfo& itemInfo, int amount) const;

private:
    static Inventory* OtherInventory(const ItemInfo& itemInfo);
};

// Opens one unit into the loot of its table.
class OpenItemActions final : public LocalizedItemAction {
public:
    OpenItemActions() : LocalizedItemAction("Open", "Key_Open") {}

    bool CanInvoke(const ItemInfo& itemInfo, ItemUser& user) override;
    void Invoke(const ItemInfo& itemInfo, ItemUser& user) override;
};

// Armour between the player's bag and the slot it is worn in; what the slot held goes back into the bag.
class ArmorEquipUnequipItemAction final : public LocalizedItemAction {
public:
    ArmorEquipUnequipItemAction() : LocalizedItemAction("Equip", "Key_Equip") {}

    std::string equipKey = "Key_Equip";
    std::string unequipKey = "Key_Unequip";
    std::string defaultCollectionName = "Default";
    std::string equippedCollectionName = "EquippedArmor";

    bool CanInvoke(const ItemInfo& itemInfo, ItemUser& user) override;
    void Invoke(const ItemInfo& itemInfo, ItemUser& user) override;

private:
    bool FindCollections();

    Ref<Inventory> playerInventory;
    ItemCollection* defaultCollection = nullptr;
    ItemSlotCollection* equippedCollection = nullptr;
};

// Into the hand or out of it, through the character's bridge.
class LocalizedCharacterEquipUnequipItemAction final : public LocalizedItemAction {
public:
    LocalizedCharacterEquipUnequipItemAction() : LocalizedItemAction("Equip", "Key_Equip") {}

    std::string m_equipKey = "Key_Equip";
    std::string m_unequipKey = "Key_Unequip";

    bool CanInvoke(const ItemInfo& itemInfo, ItemUser& user) override;
    void Invoke(const ItemInfo& itemInfo, ItemUser& user) override;

private:
    bool m_Equip = true;
};

} // namespace Tolvan
