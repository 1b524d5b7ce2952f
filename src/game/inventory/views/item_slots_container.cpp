/*
 * Keeps a set of slots in step with an inventory and runs drag and drop between containers. An
 * inventory update leads to Draw, which lets the derived class fill the slots and then raises
 * OnDraw. During a drag the source container holds the dragged slot and the landed flag, while the
 * container under the drop calls its own Receive and reports back to the source. Slot listeners
 * exist only between Enabled and Disabled.
 */
#include "game/inventory/views/item_slots_container.h"

#include "engine/core/time.h"
#include "engine/ui/canvas.h"

#include <algorithm>

namespace Tolvan {

ItemViewSlotsContainer* ItemViewSlotsContainer::Of(const ItemViewSlot& slot) {
    return slot.GetNode().FindAbove<ItemViewSlotsContainer>();
}

void ItemViewSlotsContainer::SetInventory(Inventory* value) {
    // The old inventory's listener goes first, so its updates no longer redraw this container.
    inventoryListeners.Clear();
    inventory = value ? Ref<Inventory>(*value) : Ref<Inventory>();
    // A container that is not live leaves the subscription to Enabled, which avoids having it
    // twice.
    if (inventory && IsLive()) inventoryListeners.Add(inventory->OnUpdate, this, &ItemViewSlotsContainer::Draw);
    Draw();
}

void ItemViewSlotsContainer::Draw() {
    // Copied before drawing, since the slot's info is about to be overwritten.
    const std::optional<Item> wasSelected = selected ? selected->itemView->GetItemInfo().item : std::nullopt;
    if (inventory) {
        // Modules that count held items read the inventory in SetValue, so it has to reach them
        // before DrawSlots.
        for (const Ref<ItemViewSlot>& slot : slots) slot->itemView->SetInventory(inventory.Get());
        DrawSlots(*inventory);
    } else {
        for (const Ref<ItemViewSlot>& slot : slots) slot->itemView->Clear();
    }
    // A selection whose item has gone, or moved to another slot, goes with it.
    if (selected && selected->itemView->GetItemInfo().item != wasSelected) Select(nullptr);
    OnDraw.Raise(*this);
}

ItemViewSlot* ItemViewSlotsContainer::SelectedSlot() const {
    return selected.Get();
}

// Null, or a slot of another container, matches none here and so deselects everything.
void ItemViewSlotsContainer::Select(const ItemViewSlot* slot) {
    selected = {};
    for (const Ref<ItemViewSlot>& each : slots) {
        const bool chosen = each.Get() == slot;
        each->itemView->Select(chosen);
        if (chosen) selected = each;
    }
}

// Needs at least one slot to copy. The index is the size before the addition: with three slots,
// the new one gets 3.
ItemViewSlot& ItemViewSlotsContainer::AddSlot() {
    ItemViewSlot& slot = CloneOf(*slots.front());
    slot.index = static_cast<int>(slots.size());
    slots.emplace_back(slot);
    // When not live, Enabled wires the slot with the rest; wiring it here too would handle each
    // event twice.
    if (IsLive()) Wire(slot);
    return slot;
}

void ItemViewSlotsContainer::ShowInSlot(ItemViewSlot& slot, const ItemInfo& info) const {
    slot.GetNode().SetActive(true);
    slot.itemView->SetValue(info);
}

void ItemViewSlotsContainer::Enabled() {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        slots[i]->index = static_cast<int>(i);
        Wire(*slots[i]);
    }
    if (dragIcon) dragIcon->GetNode().SetActive(false);
    if (inventory) inventoryListeners.Add(inventory->OnUpdate, this, &ItemViewSlotsContainer::Draw);
}

void ItemViewSlotsContainer::Disabled() {
    slotListeners.Clear();
    inventoryListeners.Clear();
    // Forgetting the slot makes a late drop or drag end from it count for nothing.
    dragged = {};
    if (dragIcon) dragIcon->GetNode().SetActive(false);
}

void ItemViewSlotsContainer::Wire(ItemViewSlot& slot) {
    slotListeners.Add(slot.OnSubmit, this, &ItemViewSlotsContainer::Click);
    slotListeners.Add(slot.OnBeginDrag, this, &ItemViewSlotsContainer::BeginDrag);
    slotListeners.Add(slot.OnDrag, this, [this](ItemViewSlot&, const Pointer& pointer) { DragTo(pointer); });
    slotListeners.Add(slot.OnEndDrag, this, &ItemViewSlotsContainer::EndDrag);
    slotListeners.Add(slot.OnDrop, this, &ItemViewSlotsContainer::DropOn);
}

void ItemViewSlotsContainer::Click(ItemViewSlot& slot) {
    if (selectsOnClick && slot.itemView->GetItemInfo()) Select(&slot);
    // Raised for empty slots too, and after the selection, so listeners see the new one.
    OnItemClicked.Raise(slot);
}

void ItemViewSlotsContainer::BeginDrag(ItemViewSlot& slot, const Pointer& pointer) {
    const ItemInfo& info = slot.itemView->GetItemInfo();
    // A slot may show an item with an amount of 0; there is nothing to carry then.
    if (!info.item || info.amount <= 0) return;
    dragged = slot;
    landed = false;
    if (!dragIcon) return;
    dragIcon->sprite = info.item->Definition().Icon();
    dragIcon->GetNode().SetActive(true);
    DragTo(pointer);
}

void ItemViewSlotsContainer::DragTo(const Pointer& pointer) const {
    if (dragged && dragIcon) dragIcon->GetElement().SetScreenPosition(pointer.position);
}

void ItemViewSlotsContainer::EndDrag(ItemViewSlot& slot, const Pointer& pointer) {
    if (dragIcon) dragIcon->GetNode().SetActive(false);
    // Ignores the end of a drag that BeginDrag turned down.
    if (dragged.Get() != &slot) return;
    dragged = {};
    // A cancelled pointer is not a let-go item, so NotTaken is skipped.
    if (!landed && !pointer.cancelled) NotTaken(slot);
}

// A drop is heard by the slot that it lands on, before the slot that it came from hears the drag end.
void ItemViewSlotsContainer::DropOn(ItemViewSlot& slot, const Pointer& pointer) {
    auto* source = pointer.dragged ? pointer.dragged->Get<ItemViewSlot>() : nullptr;
    auto* from = source ? Of(*source) : nullptr;
    // The source container must still be dragging this very slot, and a drop back onto it moves
    // nothing.
    if (!from || from->dragged.Get() != source || source == &slot) return;
    // Set even before Receive may refuse: the refusal calls NotTaken below, and EndDrag must not
    // call it again.
    from->landed = true;
    // Copies, since the move redraws both.
    const ItemInfo moving = source->itemView->GetItemInfo();
    const ItemInfo destination = slot.itemView->GetItemInfo();
    if (!Receive(moving, *source, slot)) return from->NotTaken(*source);
    from->Sent(*source);
    // These run on the receiving container's node, after the move, with both stacks as they were
    // before it.
    GetNode().ForEachComponent([&](Component& component) {
        if (auto* action = dynamic_cast<ItemViewDropAction*>(&component); action && component.IsLive())
            action->Drop(moving, destination);
    });
}

void ItemViewSlotDelayedDrag::Created() {
    // A list set beforehand is kept.
    if (!scrollView) {
        if (auto* found = GetNode().FindAbove<ScrollView>()) scrollView = *found;
    }
}

void ItemViewSlotDelayedDrag::PointerDown(const Pointer& pointer) {
    ItemViewSlot::PointerDown(pointer);
    pointerDownTime = Time::RealNow();
}

void ItemViewSlotDelayedDrag::BeginDrag(const Pointer& pointer) {
    // Decided once for the whole gesture. With a delay of 0.08, a drag that begins 0.03 seconds
    // after the press scrolls, and one after 0.2 carries the item. Without a list to scroll, it
    // carries the item at once.
    isItemDrag = Time::RealNow() - pointerDownTime >= dragDelay - Time::tolerance || !scrollView;
    if (isItemDrag)
        ItemViewSlot::BeginDrag(pointer);
    else
        scrollView->BeginDrag(pointer);
}

void ItemViewSlotDelayedDrag::Drag(const Pointer& pointer) {
    if (isItemDrag)
        ItemViewSlot::Drag(pointer);
    else if (scrollView)
        scrollView->Drag(pointer);
}

// Only an item drag reaches the base class, so the container never hears the end of a scroll.
void ItemViewSlotDelayedDrag::EndDrag(const Pointer& pointer) {
    if (isItemDrag)
        ItemViewSlot::EndDrag(pointer);
    else if (scrollView)
        scrollView->EndDrag(pointer);
}

} // namespace Tolvan
