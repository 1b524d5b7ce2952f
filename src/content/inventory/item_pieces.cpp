#include "content/inventory/item_pieces.h"

namespace Tolvan {

ItemSlotParts AddItemSlot(const Element& parent) {
    const SlotParts look = AddSlot(parent);
    auto& view = look.element.Add<ItemView>();
    auto& icon = look.element.Add<ItemIconView>();
    icon.icon = look.icon;
    auto& amount = look.element.Add<ItemAmountView>();
    amount.amountText = look.count;
    view.modules = {icon, amount};
    auto& slot = look.element.Add<ItemViewSlot>();
    slot.itemView = view;
    view.Clear();
    return {slot, view, look};
}

} // namespace Tolvan
