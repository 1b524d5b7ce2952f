// How a slot shows a stack: an item view hands the stack (an item info) to its modules, each of which shows one
// aspect of it: the icon, the count, the wear, the cooldown and so on. A slot is the item view that fingers press,
// drag and drop on; the windows' grids, the hotbar and the recipe lists are rows of slots.
#pragma once

#include "engine/ui/element.h"
#include "engine/ui/pointer_handlers.h"
#include "kits/inventory/inventory.h"

namespace Tolvan {

class Image;
class Label;

// One aspect of a stack. Modules sit on the item view's node or below it, and the template lists them in the view.
class ItemViewModule : public Component {
public:
    virtual void SetValue(const ItemInfo& itemInfo) = 0;
    virtual void Clear() = 0;
    virtual void Select(bool) {}
    // For the modules that show how many the player holds.
    virtual void SetInventory(Inventory*) {}
};

class ItemView final : public Component, public Cloneable {
public:
    std::vector<Ref<ItemViewModule>> modules;

    const ItemInfo& GetItemInfo() const { return itemInfo; }
    // An empty info clears it.
    void SetValue(const ItemInfo& value);
    void Clear();
    void Select(bool value);
    bool IsSelected() const { return selected; }
    void SetInventory(Inventory* inventory);

    template <std::derived_from<ItemViewModule> T>
    T* Module() const {
        for (const Ref<ItemViewModule>& module : modules)
            if (auto* found = dynamic_cast<T*>(module.Get())) return found;
        return nullptr;
    }

private:
    ItemInfo itemInfo;
    bool selected = false;
};

// The item's icon, faded while it holds none of it.
class ItemIconView final : public ItemViewModule, public Cloneable {
public:
    Ref<Image> icon;

    void SetValue(const ItemInfo& itemInfo) override;
    void Clear() override;
};

// The count, shown above 1.
class ItemAmountView final : public ItemViewModule, public Cloneable {
public:
    Ref<Label> amountText;

    void SetValue(const ItemInfo& itemInfo) override;
    void Clear() override;
};

// An item view that fingers use. It only tells what happened to it; its container decides what that means.
class ItemViewSlot : public ElementPart, public IPressHandler, public IDragHandler, public IDropHandler {
public:
    Ref<ItemView> itemView;
    // Its place in its container.
    int index = 0;

    Event<ItemViewSlot&, const Pointer&> OnPointerDown;
    Event<ItemViewSlot&, const Pointer&> OnPointerUp;
    Event<ItemViewSlot&, const Pointer&> OnPointerExit;
    // A tap.
    Event<ItemViewSlot&> OnSubmit;
    Event<ItemViewSlot&, const Pointer&> OnBeginDrag;
    Event<ItemViewSlot&, const Pointer&> OnDrag;
    Event<ItemViewSlot&, const Pointer&> OnEndDrag;
    Event<ItemViewSlot&, const Pointer&> OnDrop;

    void PointerDown(const Pointer& pointer) override { OnPointerDown.Raise(*this, pointer); }
    void PointerUp(const Pointer& pointer) override { OnPointerUp.Raise(*this, pointer); }
    void PointerExit(const Pointer& pointer) override { OnPointerExit.Raise(*this, pointer); }
    void PointerClick(const Pointer&) override { OnSubmit.Raise(*this); }
    void BeginDrag(const Pointer& pointer) override { OnBeginDrag.Raise(*this, pointer); }
    void Drag(const Pointer& pointer) override { OnDrag.Raise(*this, pointer); }
    void EndDrag(const Pointer& pointer) override { OnEndDrag.Raise(*this, pointer); }
    void Drop(const Pointer& pointer) override { OnDrop.Raise(*this, pointer); }
};

// Runs after an item has been dropped on a slot by drag and drop, with the dragged stack and what the slot held.
// Containers run those on their own node.
class ItemViewDropAction : public Component {
public:
    virtual void Drop(const ItemInfo& source, const ItemInfo& destination) = 0;
};

} // namespace Tolvan
