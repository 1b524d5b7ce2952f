/*
 * Moves items from an object in the world into an inventory. Interacting with the node leads to
 * PickUp, which offers the whole amount to the main collection and leaves the rest in the object.
 */
#include "kits/inventory/item_pickup.h"

#include "engine/core/node.h"
#include "kits/inventory/interactable.h"

namespace Tolvan {

void ItemObject::SetItem(const Item& held, int heldAmount) {
    item = held;
    // A negative amount becomes 0, the value that PickUp reads as nothing left.
    amount = std::max(heldAmount, 0);
    OnChanged.Raise();
}

void ItemObject::SetAmount(int heldAmount) {
    amount = std::max(heldAmount, 0);
    OnChanged.Raise();
}

void ItemPickup::Enabled() {
    if (auto* interactable = GetNode().Get<Interactable>())
        listening.Add(interactable->OnInteract, this, [this](Inventory& interactor) { PickUp(interactor); });
}

int ItemPickup::PickUp(Inventory& inventory) {
    if (!itemObject) return 0;
    const std::optional<Item>& held = itemObject->GetItem();
    if (!held || itemObject->Amount() <= 0) return 0;
    // A copy, since what the object holds changes below.
    const Item item = *held;
    const int taken = inventory.MainItemCollection().AddItem(item, itemObject->Amount());
    if (taken <= 0) return 0;
    // With 5 held and 3 taken, 2 stay and the node remains.
    itemObject->SetAmount(itemObject->Amount() - taken);
    OnPickedUp.Raise({&item.Definition(), taken});
    if (itemObject->Amount() == 0) GetNode().Destroy();
    return taken;
}

} // namespace Tolvan
