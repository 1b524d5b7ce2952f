// A finger on the item windows: a slot of a grid, an action of the item panel, and the popup that asks how many.
#pragma once

#include "game/inventory/views/inventory_grid.h"
#include "game/inventory/views/item_action_panel.h"
#include "game/inventory/views/item_view.h"
#include "game/inventory/window/quantity_picker.h"
#include "game/shell/widgets/button_view.h"
#include "support/screen_test.h"

namespace Tolvan {

inline ItemViewSlot& SlotOf(const InventoryGrid& grid, std::string_view item) {
    for (const Ref<ItemViewSlot>& slot : grid.slots)
        if (const ItemDefinition* shown = slot->itemView->GetItemInfo().Definition(); shown && shown->name == item)
            return *slot;
    Fail("the grid shows no such item");
}

inline void TapAction(const ItemActionPanel& panel, std::string_view name) {
    for (const MyActionButton* button : panel.ActiveButtons())
        if (button->button->Text() == name) return Tap(*button->button);
    Fail("the panel does not offer it");
}

inline QuantityPickerPopupView& AmountPopup() {
    return ShownView<QuantityPickerPopupView>(ViewConfigID::QuantityPickerPopup);
}

inline void TapAmountPopup(std::string_view answer) {
    for (const Ref<ButtonView>& button : AmountPopup().GetNode().FindAllBelow<ButtonView>())
        if (button->text && button->Text() == answer) return Tap(*button);
    Fail("the popup has no such button");
}

// The item tapped in the grid, and the panel's action done with all of it, should the popup ask how many.
inline void ActOnAll(const InventoryGrid& grid, const ItemActionPanel& panel, std::string_view item,
                     std::string_view action) {
    Tap(SlotOf(grid, item));
    RunFrames();
    TapAction(panel, action);
    RunFrames();
    if (Views().IsShow(ViewConfigID::QuantityPickerPopup)) TapAmountPopup("OK");
    RunFrames();
}

} // namespace Tolvan
