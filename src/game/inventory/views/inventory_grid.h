// The grid of one collection's stacks, a well for each, that category tabs filter, and the tabs themselves. Whatever
// is dropped on the grid goes into its collection.
#pragma once

#include "game/inventory/views/item_slots_container.h"
#include "game/shell/widgets/button_view.h"

namespace Tolvan {

// A row of tabs of which one is selected, with the index of the one before and the one after each change.
class CategoryTabControl final : public Component, public Cloneable {
public:
    std::vector<Ref<TabsButtonView>> tabs;

    int SelectedIndex() const { return selectedIndex; }
    // Raises the change only for another tab.
    void Select(int index);

    Event<int, int> OnTabChange;

private:
    void Enabled() override;
    void Disabled() override { subscriptions.Clear(); }
    void ShowSelection() const;

    int selectedIndex = 0;
    Subscriptions subscriptions;
};

// Windows that refuse some drops derive from it and answer CanAddItem.
class InventoryGrid : public ItemViewSlotsContainer {
public:
    std::string collectionName{Inventory::mainCollectionName};
    Ref<CategoryTabControl> tabControl;
    // By tab: the category whose items it shows, or all of them for none.
    std::vector<std::string> tabCategories;
    // Empty wells fill the grid up to this many, and the grid grows by rows as it fills.
    int minimumSlots = 0;
    int columns = 1;

    ItemCollection* Collection() const;
    // Of the selected tab; none for all.
    std::string_view ShownCategory() const;

    // Whether a drop of the item on that slot is taken: whenever the collection takes some of it.
    virtual bool CanAddItem(const ItemInfo& info, int slotIndex) const;
    bool Receive(const ItemInfo& dragged, ItemViewSlot& source, ItemViewSlot& at) override;

private:
    void Enabled() override;
    void Disabled() override;
    void DrawSlots(Inventory& shown) override;
    void TabChanged();

    Subscriptions tabListeners;
};

} // namespace Tolvan
