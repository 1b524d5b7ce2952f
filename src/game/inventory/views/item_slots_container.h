// Rows of item slots bound to an inventory: what the windows' grids, the equipment slots and the hotbar have in
// common. A container draws its slots whenever the inventory changes, keeps one of them selected, and carries items
// between containers by drag and drop. A drop always goes through MoveItem, so nothing is made or lost, and whatever
// the destination refuses stays where it was.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "game/inventory/views/item_view.h"

namespace Tolvan {

class ItemViewSlotsContainer : public Component, public Cloneable {
public:
    // The first is authored; a container that needs more grows by copies of it.
    std::vector<Ref<ItemViewSlot>> slots;
    // Follows the finger while an item is dragged out of this container. May be none.
    Ref<Image> dragIcon;
    bool selectsOnClick = true;

    // The container that the slot is in; none for a loose slot.
    static ItemViewSlotsContainer* Of(const ItemViewSlot& slot);

    Inventory* GetInventory() const { return inventory.Get(); }
    // Then draws. None empties every slot.
    void SetInventory(Inventory* value);
    void Draw();

    // None while nothing is selected.
    ItemViewSlot* SelectedSlot() const;
    void Select(const ItemViewSlot* slot);

    // Takes the item that was dropped on one of its slots from the source slot, in this container or another; the
    // source container is told after. False when it takes nothing.
    virtual bool Receive(const ItemInfo& dragged, ItemViewSlot& source, ItemViewSlot& at) = 0;

    // Each time it has drawn its slots.
    Event<ItemViewSlotsContainer&> OnDraw;
    // A tap on a slot, which selects it when it shows an item.
    Event<ItemViewSlot&> OnItemClicked;

protected:
    // Fills every slot from the inventory, which is there.
    virtual void DrawSlots(Inventory& shown) = 0;
    // Its own item went into another container.
    virtual void Sent(ItemViewSlot&) {}
    // Its item was let go where nothing took it.
    virtual void NotTaken(ItemViewSlot&) {}

    // A slot added after the authored ones must be wired too.
    ItemViewSlot& AddSlot();
    void ShowInSlot(ItemViewSlot& slot, const ItemInfo& info) const;

    void Enabled() override;
    void Disabled() override;

private:
    void Wire(ItemViewSlot& slot);
    void Click(ItemViewSlot& slot);
    void BeginDrag(ItemViewSlot& slot, const Pointer& pointer);
    void DragTo(const Pointer& pointer) const;
    void EndDrag(ItemViewSlot& slot, const Pointer& pointer);
    void DropOn(ItemViewSlot& slot, const Pointer& pointer);

    Ref<Inventory> inventory;
    Ref<ItemViewSlot> selected;
    // The slot whose item is on its way, and whether it has landed somewhere.
    Ref<ItemViewSlot> dragged;
    bool landed = false;
    Subscriptions slotListeners;
    Subscriptions inventoryListeners;
};

// A slot in a scrolling list: a finger that moves at once scrolls the list, and one that rests on the slot first
// drags its item.
class ItemViewSlotDelayedDrag final : public ItemViewSlot {
public:
    float dragDelay = 0.08f;
    // The list that it scrolls: the nearest above it, found when it is created.
    Ref<ScrollView> scrollView;

    void PointerDown(const Pointer& pointer) override;
    void BeginDrag(const Pointer& pointer) override;
    void Drag(const Pointer& pointer) override;
    void EndDrag(const Pointer& pointer) override;

private:
    void Created() override;

    double pointerDownTime = 0;
    bool isItemDrag = false;
};

} // namespace Tolvan
