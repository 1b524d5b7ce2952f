/*
 * Shows the stacks of a named collection in rows of slots, narrowed to a category when there are
 * tabs. A tab change raises an event, on which the grid drops its selection and draws again. Each
 * draw collects the matching stacks afresh and fills the slots in order, so a slot's position does
 * not tell the stack's index; the item info made for each slot is built from that index.
 */
#include "game/inventory/views/inventory_grid.h"

#include <algorithm>

namespace Tolvan {

void CategoryTabControl::Select(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= tabs.size()) return;
    // Stored before the event is raised, because the grid reads SelectedIndex while it handles the
    // change.
    const int previous = std::exchange(selectedIndex, index);
    ShowSelection();
    if (previous != index) OnTabChange.Raise(previous, index);
}

void CategoryTabControl::Enabled() {
    for (std::size_t i = 0; i < tabs.size(); ++i)
        subscriptions.Add(tabs[i]->AddListener(this, [this, i] { Select(static_cast<int>(i)); }));
    ShowSelection();
}

void CategoryTabControl::ShowSelection() const {
    for (std::size_t i = 0; i < tabs.size(); ++i) tabs[i]->SetIsSelected(static_cast<int>(i) == selectedIndex);
}

ItemCollection* InventoryGrid::Collection() const {
    return GetInventory() ? GetInventory()->GetItemCollection(collectionName) : nullptr;
}

std::string_view InventoryGrid::ShownCategory() const {
    if (!tabControl) return {};
    const auto index = static_cast<std::size_t>(tabControl->SelectedIndex());
    // A tab without an entry here counts as having no category, so it shows all stacks.
    return index < tabCategories.size() ? std::string_view(tabCategories[index]) : std::string_view();
}

bool InventoryGrid::CanAddItem(const ItemInfo& info, int /*slotIndex*/) const {
    const ItemCollection* collection = Collection();
    // Room for part is enough: 10 items with room for 4 are accepted.
    return collection && info.item && collection->AddableAmount(*info.item, info.amount) > 0;
}

bool InventoryGrid::Receive(const ItemInfo& dragged, ItemViewSlot&, ItemViewSlot& at) {
    ItemCollection* collection = Collection();
    // The grid has no order of its own, so a drop from the grid onto itself changes nothing.
    if (!collection || dragged.Collection() == collection || !CanAddItem(dragged, at.index)) return false;
    return MoveItem(dragged, dragged.amount, *collection) > 0;
}

void InventoryGrid::Enabled() {
    ItemViewSlotsContainer::Enabled();
    if (tabControl) tabListeners.Add(tabControl->OnTabChange, this, [this](int, int) { TabChanged(); });
}

void InventoryGrid::Disabled() {
    tabListeners.Clear();
    ItemViewSlotsContainer::Disabled();
}

void InventoryGrid::TabChanged() {
    // The slots are about to be refilled, so a selection kept from the old tab could end up on
    // another item.
    Select(nullptr);
    Draw();
}

void InventoryGrid::DrawSlots(Inventory&) {
    const ItemCollection* collection = Collection();
    const std::string_view category = ShownCategory();
    std::vector<ItemInfo> shown;
    if (collection)
        for (std::size_t i = 0; i < collection->Stacks().size(); ++i)
            if (category.empty() || collection->Stacks()[i].item.Definition().InCategory(category))
                shown.push_back(ItemInfo::Of(*collection, i));

    // Whole rows, with at least one empty well to drop on.
    const int wanted = std::max(minimumSlots, static_cast<int>(shown.size()) + 1);
    // Rounds up: 12 stacks, 5 columns and a minimum of 10 make 13 wanted, and (13 + 4) / 5 gives 3
    // rows, or 15 slots.
    const int rows = (wanted + columns - 1) / std::max(columns, 1);
    const auto count = static_cast<std::size_t>(std::max(rows * std::max(columns, 1), 1));
    while (slots.size() < count) AddSlot();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        ItemViewSlot& slot = *slots[i];
        if (i < shown.size())
            ShowInSlot(slot, shown[i]);
        else
            slot.itemView->Clear();
        // Slots are not removed. Those past the count are cleared and switched off, ready for a
        // fuller tab.
        slot.GetNode().SetActive(i < count);
    }
}

} // namespace Tolvan
