/*
 * Keeps one hotbar view on screen and moves it by hiding it and showing it again under another
 * parent. The activating controller listens for the inventory window's opening and closing and
 * picks the parent; the view's own controller then lays the bar out to suit it and handles taps.
 * The saver turns the slots into a list of definition ids and back.
 */
#include "game/inventory/hotbar/hotbar_view.h"

#include "game/framework/models_holder.h"
#include "game/inventory/views/item_action_panel.h"
#include "game/inventory/window/player_inventory_view.h"
#include "kits/inventory/item_register.h"

#include <algorithm>
#include <limits>

namespace Tolvan {

void HotbarViewController::Show() {
    HotbarView& view = View();
    // On the HUD it stands in its own place; in a holder it fills it.
    Element& bar = *view.bar;
    const Node* container = view.GetNode().Parent();
    // A parent that is one of the view layers means the HUD; any other parent is a holder.
    if (std::ranges::any_of(Views().layers, [&](const auto& layer) { return layer.second.Get() == container; }))
        bar.Pin(view.hudSpot, view.hudSize, view.hudOffset);
    else
        bar.Stretch();
    view.itemViewSlotsContainer->SetInventory(Models().playerGO->FindBelow<Inventory>());
    subscriptions.Add(view.itemViewSlotsContainer->OnItemClicked, this, &HotbarViewController::UseItem);
}

void HotbarViewController::Hide() {}

// Its main action: the first of its set that can be done now.
void HotbarViewController::UseItem(ItemViewSlot& slot) {
    // A copy, since an action may change the inventory and redraw this slot while the info is
    // still in use.
    const ItemInfo info = slot.itemView->GetItemInfo();
    ItemActionSets* sets = FindItemActionSets(ItemActionsOf::Bag);
    ItemUser* user = PlayerItemUser();
    const ItemDefinition* definition = info.Definition();
    // An empty slot has no definition, so the tap ends at the check below.
    ItemActionSet* set = definition && sets ? sets->For(*definition) : nullptr;
    if (!set || !user) return;
    for (const std::unique_ptr<ItemAction>& action : *set) {
        action->Initialize(false);
        // Returns after the first action that can be done, so a tap never does two.
        if (action->CanInvoke(info, *user)) return action->Invoke(info, *user);
    }
}

void ActivateHotbarViewController::ShowHotbar(Node* container) {
    // The parent is chosen when the view is shown, so a move needs a hide first.
    view.Hide();
    view.Show(ViewConfigID::Hotbar, container);
}

void ActivateHotbarViewController::Enabled() {
    subscriptions.Add(Views().OnEndShow().AddListener(ViewConfigID::PlayerInventory, this, [this] {
        const auto shown = Views().ActiveViews(ViewConfigID::PlayerInventory);
        auto* window = shown.empty() ? nullptr : dynamic_cast<PlayerInventoryView*>(shown.front().Get());
        // Without a window of the expected type the bar goes to its own layer.
        ShowHotbar(window ? window->hotbarHolder.Get() : nullptr);
    }));
    subscriptions.Add(
        Views().OnEndHide().AddListener(ViewConfigID::PlayerInventory, this, [this] { ShowHotbar(nullptr); }));
    StartRoutine(After(NextFrame(), [this] { ShowHotbar(nullptr); }));
}

void ActivateHotbarViewController::Disabled() {
    // Before the hide, so that a later event of the inventory window cannot bring the bar back.
    subscriptions.Clear();
    view.Hide();
}

void HotbarItemsSaver::UpdateRecord() {
    data.itemDefinationIDs.clear();
    for (std::size_t i = 0; i < itemHotbar->slots.size(); ++i) {
        const ItemDefinition* definition = itemHotbar->ItemAtSlot(i).Definition();
        // Empty slots are written too, because the position in the list is the slot: ids 7 and 12
        // with a gap between them become 7, -1, 12.
        data.itemDefinationIDs.push_back(definition ? static_cast<std::int64_t>(definition->id) : -1);
    }
}

void HotbarItemsSaver::ApplyRecord() {
    const Inventory* inventory = Models().playerGO->FindBelow<Inventory>();
    for (std::size_t i = 0; i < data.itemDefinationIDs.size(); ++i) {
        const std::int64_t id = data.itemDefinationIDs[i];
        // Passes over the -1 of an empty slot and anything that would be cut short by the cast to
        // 32 bits.
        if (id < 0 || id > std::numeric_limits<std::uint32_t>::max()) continue;
        const ItemDefinition* definition = ItemRegister::Instance().FindById(static_cast<std::uint32_t>(id));
        if (!definition) continue;
        // An item the player does not hold is skipped, so the inventory must have its items before
        // this runs.
        if (const ItemInfo info = inventory->GetItemInfo(*definition)) itemHotbar->AddItemToSlot(info, i);
    }
}

} // namespace Tolvan
