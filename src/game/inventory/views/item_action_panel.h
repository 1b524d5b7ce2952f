// The panel of commands for one item that a window opens when the item is tapped: a button for each action of the
// item's set that can be done now, in the set's order, so that the main action comes first.
#pragma once

#include "game/inventory/actions/action_sets.h"
#include "game/shell/widgets/button_view.h"

namespace Tolvan {

class ItemView;
class ItemViewSlot;

// A button of the panel, for one action of a set.
class MyActionButton final : public Component, public Cloneable {
public:
    Ref<ButtonView> button;

    // None while the button is not in use.
    ItemAction* Action() const;
    void SetAction(ItemActionSets* sets, ItemActionSet* set, std::size_t index);

private:
    Ref<ItemActionSets> actionSets;
    ItemActionSet* actionSet = nullptr;
    std::size_t actionIndex = 0;
};

class ItemActionPanel final : public Component, public Cloneable {
public:
    ItemActionsOf kind = ItemActionsOf::Bag;
    // The first is authored; the panel grows by copies of it.
    std::vector<Ref<MyActionButton>> buttons;
    // Shows the item that the panel is open for. May be none.
    Ref<ItemView> itemView;

    bool IsOpen() const { return GetNode().IsActive() && itemInfo; }
    // The item that it was opened for.
    const ItemInfo& GetItemInfo() const { return itemInfo; }
    // Only the buttons in use.
    std::vector<MyActionButton*> ActiveButtons() const;

    void Open(const ItemInfo& info);
    void Close();
    // For a tapped slot: opens for its item, or closes when it is already open for that item or the slot is empty.
    void OpenFor(ItemViewSlot& slot);
    // After a window has redrawn: follows the amount of its item, and closes once the item has left its stack.
    void FollowItem();

    Event<const ItemInfo&> OnOpen;
    Event<> OnClose;

private:
    void Invoke(std::size_t button);

    ItemInfo itemInfo;
    Subscriptions buttonListeners;
};

// The component on the player that the actions act for; none before the player is there.
ItemUser* PlayerItemUser();

} // namespace Tolvan
