#include "content/inventory/item_pieces.h"

#include "engine/ui/canvas.h"
#include "game/inventory/views/slot_modules.h"

namespace Tolvan {
namespace {

using Theme::step;

// Over the windows and their lists, wherever the finger takes it.
constexpr int dragIconOrder = 50;

struct CategoryTab {
    const char* icon;
    const char* category;
};

constexpr std::array categoryTabs{
    CategoryTab{"bag", ""},      CategoryTab{"sword", "Weapons"},   CategoryTab{"shield", "Armor"},
    CategoryTab{"food", "Food"}, CategoryTab{"house", "Buildings"}, CategoryTab{"logs", "Resources"},
};

template <class Slot>
ItemSlotParts MakeItemSlot(const Element& parent) {
    const SlotParts look = AddSlot(parent);
    auto& view = look.element.Add<ItemView>();
    auto& icon = look.element.Add<ItemIconView>();
    icon.icon = look.icon;
    auto& amount = look.element.Add<ItemAmountView>();
    amount.amountText = look.count;
    auto& selection = look.element.Add<MySelectImageView>();
    selection.image = *look.element.GetNode().Get<Image>();
    selection.outline = look.selection;
    selection.defaultColor = Colors::white;
    selection.selectedColor = Theme::accent;
    view.modules = {icon, amount, selection};
    auto& slot = look.element.Add<Slot>();
    slot.itemView = view;
    view.Clear();
    return {slot, view, look};
}

} // namespace

ItemSlotParts AddItemSlot(const Element& parent) {
    return MakeItemSlot<ItemViewSlot>(parent);
}

ItemSlotParts AddListItemSlot(const Element& parent) {
    return MakeItemSlot<ItemViewSlotDelayedDrag>(parent);
}

Image& AddDragIcon(const Element& view) {
    Element& element = AddCanvas(view.GetNode().AddChild("Dragged"), dragIconOrder);
    element.Pin(Spot::center, slotSize);
    element.ignoresLayout = true;
    auto& icon = element.Add<Image>(Sprite{}, WithAlpha(Colors::white, 0.85f));
    element.GetNode().SetActive(false);
    return icon;
}

InventoryGridParts AddInventoryGrid(const Element& parent, int columns, int minimumSlots) {
    Element& column = Grow(AddColumn(parent, Spot::top, step));
    column.fitsContent.x = false;
    column.sizeOffset.x = 0;
    Element& strip = AddTabStrip(column);
    strip.fitsContent.x = false;
    auto& tabs = strip.Add<CategoryTabControl>();
    for (const CategoryTab& tab : categoryTabs) tabs.tabs.emplace_back(AddTab(strip, Sprite::Icon(tab.icon)));

    const ListParts list = AddGridList(column, slotSize);
    list.content.GetNode().Get<GridLayout>()->columns = columns;
    auto& grid = list.view.GetNode().Add<InventoryGrid>();
    grid.tabControl = tabs;
    for (const CategoryTab& tab : categoryTabs) grid.tabCategories.emplace_back(tab.category);
    grid.columns = columns;
    grid.minimumSlots = minimumSlots;
    grid.slots.emplace_back(AddListItemSlot(list.content).slot);
    return {grid, tabs, list};
}

ItemSlotCollectionView& AddEquipmentSlots(const Element& parent, std::string collectionName,
                                          std::span<const EquipmentSlotLook> looks) {
    Element& row = AddRow(parent, Spot::center, step);
    auto& view = row.Add<ItemSlotCollectionView>();
    view.collectionName = std::move(collectionName);
    for (const EquipmentSlotLook& look : looks) {
        const ItemSlotParts slot = AddItemSlot(row);
        slot.look.element.GetNode().name = look.name;
        auto& hint = slot.look.element.Add<EmptySlotHintView>();
        hint.hint =
            AddIcon(slot.look.element, Sprite::Icon(look.hint), slotSize.x / 2, WithAlpha(Theme::mutedInk, 0.4f))
                .GetNode();
        slot.view.modules.emplace_back(hint);
        slot.view.Clear();
        view.slots.emplace_back(slot.slot);
    }
    return view;
}

ItemActionPanel& AddActionPanel(const Element& parent, ItemActionsOf kind) {
    Element& column = AddColumn(parent, Spot::top, step);
    column.fitsContent = glm::bvec2{false};
    column.Stretch();
    auto& panel = column.Add<ItemActionPanel>();
    panel.kind = kind;

    auto& button = AddButton(column, {}).GetNode().Add<MyActionButton>();
    button.button = *button.GetNode().Get<ButtonView>();
    ElementOf(button).Pin(Spot::center, {0, Theme::touchSize});
    ElementOf(button).anchorMin.x = 0;
    ElementOf(button).anchorMax.x = 1;
    panel.buttons.emplace_back(button);
    column.GetNode().SetActive(false);
    return panel;
}

} // namespace Tolvan
