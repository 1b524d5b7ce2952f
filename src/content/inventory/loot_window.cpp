#include "content/inventory/loot_window.h"

#include "content/inventory/description_pieces.h"
#include "content/inventory/item_pieces.h"
#include "game/inventory/loot/loot_inventory_view.h"

namespace Tolvan {
namespace {

using Theme::step;

constexpr int bagColumns = 5;
constexpr int bagWells = 25;
constexpr int containerColumns = 4;
constexpr int containerWells = 16;
constexpr float panelWidth = 400;

// The container's name over its things, and the button that takes them all.
void AddContainer(LootInventoryView& view, const Element& parent) {
    Element& column = AddColumn(parent, Spot::top, step);
    column.fitsContent = glm::bvec2{false};
    column.sizeOffset.x = containerColumns * slotSize.x + (containerColumns - 1) * step / 2 + 3 * step;
    column.anchorMin.y = 0;
    column.anchorMax.y = 1;

    Element& heading = AddRow(column, Spot::left, step);
    heading.fitsContent.x = false;
    heading.sizeOffset.y = Theme::touchSize;
    heading.fitsContent.y = false;
    AddIcon(heading, Sprite::Icon("chest"), 56, Theme::accent);
    view.lootObjectNameText = AddLabel(heading, {}, Theme::heading.In(Theme::accent).Aligned(Spot::left));

    const ListParts list = AddGridList(column, slotSize);
    list.content.GetNode().Get<GridLayout>()->columns = containerColumns;
    auto& grid = list.view.GetNode().Add<BlockAddItemsInventoryGrid>();
    grid.columns = containerColumns;
    grid.minimumSlots = containerWells;
    grid.slots.emplace_back(AddListItemSlot(list.content).slot);
    view.lootInventorySlotsContainers = grid;

    ButtonView& takeAll = AddButton(column, UiText("Key_Take_All"), Emphasis::Main);
    ElementOf(takeAll).Pin(Spot::center, {0, Theme::touchSize});
    ElementOf(takeAll).anchorMin.x = 0;
    ElementOf(takeAll).anchorMax.x = 1;
    takeAll.button->OnClick.Wire(view, &LootInventoryView::TakeAll);
    view.takeAllButtonGO = takeAll.GetNode();
}

} // namespace

// It lies inside the main menu's frame, which gives it its close button; the container's name stands over its grid.
void BuildLootInventoryView(Element& root) {
    auto& view = root.Add<LootInventoryView>();
    Element& column = AddColumn(root, Spot::top, step);
    column.fitsContent = glm::bvec2{false};
    // A hair from the edges, which the layout's rounding would otherwise cross when the window fills the screen.
    column.Stretch(step / 4);
    const Element& row = Grow(AddRow(column, Spot::top, 2 * step));

    const InventoryGridParts bag = AddInventoryGrid(row, bagColumns, bagWells);
    view.playerInventorySlotsContainers = bag.grid;
    const ItemPanelParts item =
        AddItemPanel(row, panelWidth, ItemActionsOf::Exchange, Sprite::Icon("chest"), UiText("Key_Loot_Select_Item"));
    view.actionPanel = item.actions;
    view.description = item.description;
    view.noSelection = item.noSelection;
    AddContainer(view, row);

    Image& dragIcon = AddDragIcon(root);
    bag.grid.dragIcon = dragIcon;
    view.lootInventorySlotsContainers->dragIcon = dragIcon;
}

} // namespace Tolvan
