// An item lying in the world: the object that holds it, and the pickup that gives it to whoever takes it.
#pragma once

#include "engine/core/listener.h"
#include "kits/inventory/inventory.h"

namespace Tolvan {

class ItemObject final : public Component, public Cloneable {
public:
    const std::optional<Item>& GetItem() const { return item; }
    int Amount() const { return amount; }
    void SetItem(const Item& held, int heldAmount);
    void SetAmount(int heldAmount);

    // Whenever what it holds changes, so that its look can follow.
    Event<> OnChanged;

private:
    std::optional<Item> item;
    int amount = 0;
};

// Taken by hand through the Interactable on its node, if it has one.
class ItemPickup final : public Component, public Cloneable {
public:
    Ref<ItemObject> itemObject;

    // As many as the inventory's main collection takes. The object goes once nothing is left. Gives how many.
    int PickUp(Inventory& inventory);

    // With what was taken.
    Event<const ItemAmount&> OnPickedUp;

private:
    void Enabled() override;
    void Disabled() override { listening.Clear(); }

    Subscriptions listening;
};

} // namespace Tolvan
