/*
 * Carries out what the item buttons offer: CanInvoke tells whether an action applies to an item,
 * and Invoke does it. Drop and Move may have to wait for the player to choose an amount, so they
 * work from a copied ItemInfo and check the state again when the answer comes. The two equip
 * actions also use CanInvoke to choose the button's text, so asking changes them. Players' values,
 * inventories and loot tables are reached through Models().
 */
#include "game/inventory/actions/item_actions.h"

#include "engine/core/log.h"
#include "game/framework/general_sounds.h"
#include "game/framework/models_holder.h"
#include "game/inventory/actions/item_action_models.h"
#include "game/inventory/loot/loot_object_settings.h"
#include "game/player/bars/bar_models.h"
#include "game/world/objects/world_objects.h"
#include "kits/character/character_locomotion.h"
#include "kits/inventory/equip_bridge.h"
#include "kits/inventory/item_pickup.h"

namespace Tolvan {
namespace {

// What the stack that the info names still holds, or what its collection holds of that item once the stack has moved.
int StillThere(const ItemInfo& itemInfo) {
    const ItemCollection* collection = itemInfo.Collection();
    if (!collection || !itemInfo.item) return 0;
    const auto stacks = collection->Stacks();
    // The index can outlive its stack, so the item at that place is compared before its amount is
    // used. If the info names stack 2 of arrows and stack 2 now holds bread, the collection's
    // whole count of arrows is given instead.
    if (itemInfo.stackIndex >= 0 && static_cast<std::size_t>(itemInfo.stackIndex) < stacks.size()) {
        const ItemStack& stack = stacks[static_cast<std::size_t>(itemInfo.stackIndex)];
        if (stack.item == *itemInfo.item) return stack.amount;
    }
    return collection->GetItemAmount(*itemInfo.item);
}

// Takes that many out of the stack the info names, or out of equal ones. Gives how many left.
int TakeOut(const ItemInfo& itemInfo, int amount) {
    ItemCollection* collection = itemInfo.Collection();
    if (!collection || !itemInfo.item || amount <= 0) return 0;
    const auto stacks = collection->Stacks();
    // A negative stackIndex wraps to a huge number here; the sign test below rejects it before
    // stacks is read.
    const auto index = static_cast<std::size_t>(itemInfo.stackIndex);
    if (itemInfo.stackIndex >= 0 && index < stacks.size() && stacks[index].item == *itemInfo.item)
        return collection->RemoveStack(index, amount);
    return collection->RemoveItem(*itemInfo.item, amount);
}

// The answer may run within this call or long after it, so it must hold copies and no references
// to the caller's locals. The owner is handed on because the answers capture the action itself. An
// amount of 1 leaves nothing to choose and is taken at once, while 5 with a picker asks for up to
// 5.
void AskOrTake(const AmountAsker& ask, bool usePicker, const ItemInfo& itemInfo, Object& owner,
               std::function<void(int)> answer) {
    if (usePicker && ask && itemInfo.amount != 1)
        ask(itemInfo.amount, owner, std::move(answer));
    else
        answer(itemInfo.amount);
}

} // namespace

// Looks for the definition and not the exact item, as Invoke can also eat another item of the same
// definition.
bool ConsumeItemActions::CanInvoke(const ItemInfo& itemInfo, ItemUser& /*user*/) {
    return !Models().consumeItemModel->IsInCooldown() && itemInfo.item && itemInfo.inventory &&
           itemInfo.inventory->MainItemCollection().HasItem(itemInfo.item->Definition());
}

// A value that the item lacks adds nothing.
void ConsumeItemActions::Invoke(const ItemInfo& itemInfo, ItemUser& /*user*/) {
    if (!itemInfo.item || !itemInfo.inventory) return;
    // A copy, so that the values added below do not depend on the item being removed.
    const Item eaten = *itemInfo.item;
    ItemCollection& main = itemInfo.inventory->MainItemCollection();
    // The exact item is tried first, and one of the same definition only if that removed nothing.
    // If neither gives a unit, no value rises and no cooldown starts.
    if (main.RemoveItem(eaten, 1) == 0 && main.RemoveItem(eaten.Definition(), 1) == 0) return;

    const ModelsHolder& models = Models();
    models.playerHealthModel->SetHealth(models.playerHealthModel->Health() + eaten.GetFloat("Health"));
    models.playerManaModel->SetMana(models.playerManaModel->Mana() + eaten.GetFloat("Mana"));
    models.playerFoodModel->SetFood(models.playerFoodModel->Food() + eaten.GetFloat("Food"));
    models.playerWaterModel->SetWater(models.playerWaterModel->Water() + eaten.GetFloat("Water"));
    // Starts the pause that CanInvoke tests; Invoke itself does not look at it.
    models.consumeItemModel->ItemConsumed(eaten.Definition());
    models.generalSoundsModel->PlaySound(models.generalSoundsModel->sounds.consume);
}

void DropAtPositionItemAction::Invoke(const ItemInfo& itemInfo, ItemUser& user) {
    // Held as a Ref because the user may be gone when the answer comes; Drop then gets null and
    // falls back on the inventory's node.
    Ref<ItemUser> dropper = user;
    AskOrTake(askAmount, m_useQuantityPicker, itemInfo, *this,
              [this, itemInfo, dropper](int amount) { Drop(itemInfo, dropper.Get(), amount); });
}

void DropAtPositionItemAction::Drop(const ItemInfo& itemInfo, ItemUser* user, int amount) {
    if (!itemInfo.item) return;
    const Node* anchor = user ? &user->GetNode() : itemInfo.inventory ? &itemInfo.inventory->GetNode() : nullptr;
    if (!anchor) {
        Log::Error("The game object where the Item Pickup should spwaned to is null.");
        return;
    }
    const bool fromCollection = m_RemoveOnDrop && itemInfo.Collection();
    // Asked for 10 with 6 still there, 6 are dropped. With m_RemoveOnDrop off, or without a
    // collection, the amount stands as given and nothing is taken out.
    if (fromCollection) amount = std::min(amount, StillThere(itemInfo));
    if (amount <= 0 || !pickupTemplate) return;

    // Made before anything leaves the collection, so that a failure loses nothing.
    Node* holder = Models().worldObjectsModel ? Models().worldObjectsModel->WorldObjectsHolder() : nullptr;
    // Without a holder the pickup becomes a sibling of the anchor, not its child, so it does not
    // move along with the dropper.
    Node& made = (holder ? *holder : *anchor->Parent()).Build(pickupTemplate, "PickupBag");
    // The offset turns with the anchor: unrotated at (10, 0, 5), the default dropPosition gives
    // (10, 0.2, 6.2).
    made.SetPosition(anchor->World().position + anchor->Rotation() * dropPosition);
    made.SetActive(true);
    auto* pickup = made.FindBelow<ItemPickup>();
    if (!pickup || !pickup->itemObject) {
        Log::Error("Item Pickup is null on the Drop Item Action.");
        made.Destroy();
        return;
    }
    // From here on the amount is what really left the collection, so the pickup never holds more
    // than was taken.
    if (fromCollection) amount = TakeOut(itemInfo, amount);
    if (amount <= 0) {
        made.Destroy();
        return;
    }
    // Registered after the last early return, so that a bag destroyed above is never registered.
    if (auto* worldObject = made.Get<WorldObject>(); worldObject && Models().worldObjectsModel)
        Models().worldObjectsModel->RegisterCreatedWorldObject(*worldObject);
    pickup->itemObject->SetItem(*itemInfo.item, amount);
    // Set only by a drop that succeeds; after a failed one GetItemPickup still gives the earlier
    // pickup.
    m_ItemPickup = pickup;
}

// Whatever is not Inventory1 is given Inventory1, even an inventory outside the pair. The result
// is null when the side chosen is not set, so callers test it.
Inventory* MoveToOtherInventoryItemAction::OtherInventory(const ItemInfo& itemInfo) {
    const MoveToOtherInventoryActionModel& model = *Models().moveToOtherInventoryActionModel;
    return itemInfo.inventory.Get() == model.Inventory1() ? model.Inventory2() : model.Inventory1();
}

bool MoveToOtherInventoryItemAction::CanInvoke(const ItemInfo& itemInfo, ItemUser& /*user*/) {
    Inventory* other = OtherInventory(itemInfo);
    // The last test catches a pair whose two sides are the same inventory.
    if (!other || !itemInfo.item || other == itemInfo.inventory.Get()) return false;
    // An inventory without LootObjectSettings blocks nothing.
    if (const auto* settings = other->GetNode().Get<LootObjectSettings>();
        settings && settings->blockDropToLootInventory)
        return false;
    return other->MainItemCollection().CanAddItem(*itemInfo.item, itemInfo.amount);
}

void MoveToOtherInventoryItemAction::Invoke(const ItemInfo& itemInfo, ItemUser& /*user*/) {
    AskOrTake(askAmount, m_useQuantityPicker, itemInfo, *this,
              [this, itemInfo](int amount) { Move(itemInfo, amount); });
}

// Through MoveItem, so that only what the other side takes leaves this one.
void MoveToOtherInventoryItemAction::Move(const ItemInfo& itemInfo, int amount) const {
    const MoveToOtherInventoryActionModel& model = *Models().moveToOtherInventoryActionModel;
    // Tested again, since the windows may have hidden and cleared the pair while the player was
    // choosing.
    if (!model.Inventory1() || !model.Inventory2() || amount <= 0 || !itemInfo.item) return;
    Inventory* other = OtherInventory(itemInfo);
    if (!other || other->MainItemCollection().AddableAmount(*itemInfo.item, amount) <= 0) return;
    MoveItem(itemInfo, amount, other->MainItemCollection());
}

bool OpenItemActions::CanInvoke(const ItemInfo& itemInfo, ItemUser& /*user*/) {
    return itemInfo.item && itemInfo.inventory &&
           itemInfo.inventory->MainItemCollection().HasItem(itemInfo.item->Definition());
}

// An item without a table is used up for nothing.
void OpenItemActions::Invoke(const ItemInfo& itemInfo, ItemUser& /*user*/) {
    if (!itemInfo.item || !itemInfo.inventory) return;
    ItemCollection& main = itemInfo.inventory->MainItemCollection();
    const ItemDefinition& opened = itemInfo.item->Definition();
    // The unit is removed before the loot is added, so that a place it frees can be used, and
    // there is no loot unless a unit was really taken.
    if (main.RemoveItem(*itemInfo.item, 1) == 0 && main.RemoveItem(opened, 1) == 0) return;
    const auto loot = Models().itemsWithLootModel->GetRandomLootFromItem(opened);
    if (!loot) return;
    for (const ItemAmount& found : *loot) main.AddItem(found);
}

bool ArmorEquipUnequipItemAction::FindCollections() {
    // The collections are plain pointers into the player's inventory. The Ref beside them is what
    // shows that this inventory has gone, and then all three are looked up again instead of being
    // reused.
    if (playerInventory && defaultCollection && equippedCollection) return true;
    playerInventory = Models().playerGO ? Models().playerGO->FindBelow<Inventory>() : nullptr;
    if (!playerInventory) return false;
    defaultCollection = playerInventory->GetItemCollection(defaultCollectionName);
    equippedCollection = playerInventory->GetSlotCollection(equippedCollectionName);
    return defaultCollection && equippedCollection;
}

// Offered only for the player's own bag and armour: elsewhere it could do nothing.
bool ArmorEquipUnequipItemAction::CanInvoke(const ItemInfo& itemInfo, ItemUser& /*user*/) {
    if (!itemInfo.item || !FindCollections()) return false;
    const ItemCollection* in = itemInfo.Collection();
    // The collection that holds the piece decides the direction: in the bag it needs a slot that
    // fits, and when worn it needs room in the bag. SetKey renames the shared button to match.
    if (in == defaultCollection) {
        if (!equippedCollection->GetTargetSlotIndex(*itemInfo.item)) return false;
        SetKey(equipKey);
        return true;
    }
    if (in == equippedCollection) {
        if (!defaultCollection->CanAddItem(*itemInfo.item, itemInfo.amount)) return false;
        SetKey(unequipKey);
        return true;
    }
    return false;
}

// A worn piece goes back to the bag, and a piece from the bag goes to the slot that fits it. To
// move out what the slot held, the difference between its stack's address and the start of
// Stacks() gives the index: the third stack gives 2. This relies on GetItemAtSlot pointing into
// that same array.
void ArmorEquipUnequipItemAction::Invoke(const ItemInfo& itemInfo, ItemUser& /*user*/) {
    if (!itemInfo.item || !FindCollections()) return;
    const ItemCollection* in = itemInfo.Collection();
    if (in == equippedCollection) {
        MoveItem(itemInfo, itemInfo.amount, *defaultCollection);
        return;
    }
    if (in != defaultCollection) return;
    const auto slot = equippedCollection->GetTargetSlotIndex(*itemInfo.item);
    if (!slot) return;
    // What the slot held goes back first, so that the slot is free for the new piece.
    if (const ItemStack* held = equippedCollection->GetItemAtSlot(*slot); held && held->item != *itemInfo.item)
        MoveItem(
            ItemInfo::Of(*equippedCollection, static_cast<std::size_t>(held - equippedCollection->Stacks().data())),
            held->amount, *defaultCollection);
    // The slot is named, so that the piece lands where room was just made.
    MoveItem(itemInfo, itemInfo.amount, *equippedCollection, slot);
}

bool LocalizedCharacterEquipUnequipItemAction::CanInvoke(const ItemInfo& itemInfo, ItemUser& user) {
    const Node& node = user.GetNode();
    const auto* locomotion = node.Get<CharacterLocomotion>();
    const auto* bridge = node.Get<CharacterInventoryBridge>();
    if (!itemInfo.item || !locomotion || !locomotion->IsLive() || !bridge) return false;
    // Only the player has this health model; any other character is judged by IsLive alone.
    if (&node == Models().playerGO.Get() && Models().playerHealthModel->Health() <= 0) return false;
    const bool equipped = bridge->IsEquipped(itemInfo);
    // Invoke acts on this stored choice without working it out again, so CanInvoke has to be asked
    // about the same item just before. An equipped item sets it to false, and Invoke then takes
    // the item off.
    m_Equip = !equipped;
    SetKey(equipped ? m_unequipKey : m_equipKey);
    return true;
}

void LocalizedCharacterEquipUnequipItemAction::Invoke(const ItemInfo& itemInfo, ItemUser& user) {
    if (auto* bridge = user.GetNode().Get<CharacterInventoryBridge>()) bridge->Equip(itemInfo, m_Equip);
}

} // namespace Tolvan
