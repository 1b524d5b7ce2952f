/*
 * Passes a stack, its selection and its inventory on to the modules of an item view, skipping
 * empty entries in the list. The view keeps the info and the selected flag.
 */
#include "game/inventory/views/item_view.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Tolvan {

void ItemView::SetValue(const ItemInfo& value) {
    if (!value) return Clear();
    itemInfo = value;
    for (const Ref<ItemViewModule>& module : modules)
        if (module) module->SetValue(itemInfo);
    // Setting a new value keeps the selection and tells the modules again.
    Select(selected);
}

// Unlike SetValue, this also drops the selection.
void ItemView::Clear() {
    itemInfo = {};
    for (const Ref<ItemViewModule>& module : modules)
        if (module) module->Clear();
    Select(false);
}

void ItemView::Select(bool value) {
    selected = value;
    for (const Ref<ItemViewModule>& module : modules)
        if (module) module->Select(selected);
}

void ItemView::SetInventory(Inventory* inventory) {
    for (const Ref<ItemViewModule>& module : modules)
        if (module) module->SetInventory(inventory);
}

void ItemIconView::SetValue(const ItemInfo& itemInfo) {
    const ItemDefinition* definition = itemInfo.Definition();
    icon->sprite = definition ? definition->Icon() : Sprite{};
    // Clear switches the node off, so it must come back on here.
    icon->GetNode().SetActive(true);
}

void ItemIconView::Clear() {
    icon->sprite = {};
    icon->GetNode().SetActive(false);
}

void ItemAmountView::SetValue(const ItemInfo& itemInfo) {
    // A count of 1 or less leaves the label empty; 2 shows "2".
    amountText->SetText(itemInfo.amount > 1 ? std::to_string(itemInfo.amount) : "");
}

void ItemAmountView::Clear() {
    amountText->SetText("");
}

} // namespace Tolvan
