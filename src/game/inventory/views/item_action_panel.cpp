/*
 * Offers the actions that the player can take on one item. Open tests each action in the item's
 * set and binds a button to each that passes; a click runs Invoke, which closes the panel, tests
 * the action again and carries it out. FollowItem compares the kept item info with the live stack,
 * then reopens the panel for a changed amount or closes it when the item is no longer there.
 */
#include "game/inventory/views/item_action_panel.h"

#include "game/framework/models_holder.h"
#include "game/inventory/views/item_view.h"

namespace Tolvan {

ItemAction* MyActionButton::Action() const {
    // The raw set pointer is used only after the reference to its sets is tested, and the index is
    // checked against the set's present size.
    if (!actionSets || !actionSet || actionIndex >= actionSet->size()) return nullptr;
    return (*actionSet)[actionIndex].get();
}

void MyActionButton::SetAction(ItemActionSets* sets, ItemActionSet* set, std::size_t index) {
    actionSets = sets ? Ref<ItemActionSets>(*sets) : Ref<ItemActionSets>();
    actionSet = set;
    actionIndex = index;
}

ItemUser* PlayerItemUser() {
    return Models().playerGO ? Models().playerGO->Get<ItemUser>() : nullptr;
}

std::vector<MyActionButton*> ItemActionPanel::ActiveButtons() const {
    std::vector<MyActionButton*> active;
    for (const Ref<MyActionButton>& button : buttons)
        if (button->GetNode().IsActive() && button->Action()) active.push_back(button.Get());
    return active;
}

void ItemActionPanel::Open(const ItemInfo& info) {
    itemInfo = info;
    // Open also runs on a panel that is already open, and without this a button would answer one
    // click twice.
    buttonListeners.Clear();
    ItemActionSets* sets = FindItemActionSets(kind);
    const ItemDefinition* definition = info.Definition();
    ItemActionSet* set = sets && definition ? sets->For(*definition) : nullptr;
    ItemUser* user = PlayerItemUser();

    // Counts bound buttons, apart from the action's index: if action 0 of three is refused,
    // actions 1 and 2 take buttons 0 and 1.
    std::size_t used = 0;
    for (std::size_t i = 0; set && user && i < set->size(); ++i) {
        ItemAction& action = *(*set)[i];
        action.Initialize(false);
        if (!action.CanInvoke(info, *user)) continue;
        if (used == buttons.size()) buttons.emplace_back(CloneOf(*buttons.front()));
        MyActionButton& button = *buttons[used];
        button.SetAction(sets, set, i);
        // Asked after the test, which may rename it: equip or unequip.
        button.button->SetText(action.Name());
        button.GetNode().SetActive(true);
        // Captures the position by value, since the count goes on and the vector may move its
        // elements as it grows.
        buttonListeners.Add(button.button->AddListener(this, [this, used] { Invoke(used); }));
        ++used;
    }
    for (std::size_t i = used; i < buttons.size(); ++i) {
        buttons[i]->SetAction(nullptr, nullptr, 0);
        buttons[i]->GetNode().SetActive(false);
    }
    if (itemView) itemView->SetValue(info);
    GetNode().SetActive(true);
    OnOpen.Raise(itemInfo);
}

void ItemActionPanel::Close() {
    buttonListeners.Clear();
    // Read before the node is switched off, so closing a closed panel raises no event.
    const bool wasOpen = GetNode().IsActive();
    itemInfo = {};
    if (itemView) itemView->Clear();
    GetNode().SetActive(false);
    if (wasOpen) OnClose.Raise();
}

void ItemActionPanel::OpenFor(ItemViewSlot& slot) {
    const ItemInfo& info = slot.itemView->GetItemInfo();
    // A second call for the same stack closes the panel, so the slot works as a toggle.
    const bool same = IsOpen() && info && info.item == itemInfo.item && info.Collection() == itemInfo.Collection() &&
                      info.stackIndex == itemInfo.stackIndex;
    if (!info || same) return Close();
    Open(info);
}

void ItemActionPanel::FollowItem() {
    if (!IsOpen()) return;
    const ItemCollection* collection = itemInfo.Collection();
    const auto index = static_cast<std::size_t>(itemInfo.stackIndex);
    // The index alone is not enough: once stacks shift, another item may stand there.
    if (!collection || !itemInfo.item || itemInfo.stackIndex < 0 || index >= collection->Stacks().size() ||
        collection->Stacks()[index].item != *itemInfo.item)
        return Close();
    if (collection->Stacks()[index].amount != itemInfo.amount) Open(ItemInfo::Of(*collection, index));
}

// The panel closes first, since the action may change or empty the stack that it was opened for.
void ItemActionPanel::Invoke(std::size_t button) {
    ItemAction* action = buttons[button]->Action();
    ItemUser* user = PlayerItemUser();
    // A copy, because Close empties itemInfo.
    const ItemInfo info = itemInfo;
    Close();
    if (action && user && action->CanInvoke(info, *user)) action->Invoke(info, *user);
}

} // namespace Tolvan
