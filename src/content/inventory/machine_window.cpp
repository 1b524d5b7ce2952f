/*
 * Builds the craft machine window and the recipes popup, and registers in the main scene the
 * models and the controller that go with them. Each window builder first puts a view on its root,
 * then makes the pieces and stores references to them in the view's fields; the amounts, timers
 * and names are left blank here. The window is one row of bag, item panel and machine column. The
 * popup gets its rows once, as many as the longest recipe list, so the tables must be read before
 * it is built.
 */
#include "content/inventory/machine_window.h"

#include "content/building/machines.h"
#include "content/inventory/description_pieces.h"
#include "content/inventory/item_pieces.h"
#include "content/tables/tables.h"
#include "game/inventory/machines/craft_machine_model.h"
#include "game/inventory/machines/craft_machine_view.h"
#include "game/inventory/machines/recipes_popup.h"
#include "game/inventory/views/item_modules.h"

#include <algorithm>

namespace Tolvan {
namespace {

using Theme::step;

constexpr int bagColumns = 5;
constexpr int bagWells = 25;
// Goes into the width of the column, the grid's layout and the grid component, so the three stay
// in step.
constexpr int machineColumns = 4;
constexpr int ingredientWells = 4;
constexpr int resultWells = 4;
constexpr float panelWidth = 400;
// Four slots, the three half-step gaps between them, and three steps more for what surrounds the
// grid.
constexpr float machineWidth = machineColumns * slotSize.x + (machineColumns - 1) * step / 2 + 3 * step;
// No machine recipe needs more.
constexpr int ingredientViews = 3;

// A row of fixed height: fitting to content is switched off both ways, or the row would take its
// size from its icon and label.
Element& AddHeading(const Element& parent) {
    Element& heading = AddRow(parent, Spot::left, step);
    heading.fitsContent.x = false;
    heading.sizeOffset.y = Theme::touchSize;
    heading.fitsContent.y = false;
    return heading;
}

// Makes the ingredient wells and the result wells alike but for the grid component, which the
// caller picks as Grid. Both calls pass the same share, so the two grids divide the spare height
// of the column evenly.
template <class Grid>
Grid& AddMachineGrid(const Element& column, int wells, float share) {
    const ListParts list = AddGridList(Grow(column.AddChild("Wells"), share), slotSize);
    list.content.GetNode().Get<GridLayout>()->columns = machineColumns;
    auto& grid = list.view.GetNode().Add<Grid>();
    grid.columns = machineColumns;
    // Only one slot is made below; the number of wells is handed to the grid as its minimum.
    grid.minimumSlots = wells;
    grid.slots.emplace_back(AddListItemSlot(list.content).slot);
    return grid;
}

// What is being made, how far it has come and how long it has to go.
void AddProcess(CraftMachineView& view, const Element& column) {
    Element& process = AddRow(column, Spot::left, step);
    process.fitsContent.x = false;
    // The view gets this row as one node and the idle note below as another, so that either can be
    // shown without the other.
    view.craftProcessGO = process.GetNode();
    view.resultItemImage = AddIcon(process, {}, 72, Colors::white);
    Element& track = Grow(AddBox(process, "Track", {0, 44}));
    track.Add<Image>(Theme::Rounded(Theme::well));
    // Stands 4 in from each side of the track, which leaves a rim of the well's colour around the
    // bar. Progress is shown by how much of the image is filled, not by resizing the element.
    Element& fill = track.AddChild("Fill").Stretch({4, 4, 4, 4});
    auto& bar = fill.Add<Image>(Theme::Rounded(Theme::accentFace));
    bar.fillMethod = FillMethod::Horizontal;
    view.craftProcessFillImage = bar;
    view.craftProcessTimerText = AddShortLabel(process, {}, Theme::strong.In(Theme::ink));

    const Element& buttons = AddRow(column, Spot::center, step / 2);
    ButtonView& boost = AddButton(buttons, {});
    boost.GetNode().name = "Boost";
    AddIcon(ElementOf(boost), Sprite::Icon("video"), 44, Colors::white);
    view.skipTimeButton = boost;
    // Only its price, so that both fit across the column in either language.
    ButtonView& finish = AddButton(buttons, {}, Emphasis::Main);
    finish.GetNode().name = "Finish";
    // Wider than a plain touch square, since the coin and its price stand side by side in it.
    ElementOf(finish).sizeOffset.x = 1.6f * Theme::touchSize;
    AddIcon(ElementOf(finish), Sprite::Icon("coin"), 44, Colors::white);
    view.skipCoinsPriceText = AddShortLabel(ElementOf(finish), {}, Theme::strong.In(Theme::inkOnAccent));
    view.skipAllButton = finish;

    Label& idle = AddLabel(column, UiText("Key_Machine_Idle"), Theme::caption.Aligned(Spot::center));
    view.idleNote = idle.GetNode();
}

void AddMachine(CraftMachineView& view, const Element& parent) {
    Element& column = AddColumn(parent, Spot::top, step);
    // The width is fixed and the height comes from the anchors, 0 to 1 of the row, so the column
    // must not shrink to its content; without a full height the two grids would have no room to
    // share.
    column.fitsContent = glm::bvec2{false};
    column.sizeOffset.x = machineWidth;
    column.anchorMin.y = 0;
    column.anchorMax.y = 1;

    const Element& heading = AddHeading(column);
    view.machineIconImage = AddIcon(heading, {}, 72, Colors::white);
    view.nameText = AddLabel(heading, {}, Theme::heading.In(Theme::accent).Aligned(Spot::left));
    ButtonView& recipes = AddIconButton(heading, Sprite::Icon("scroll"));
    recipes.GetNode().name = "Recipes";
    view.recipesButton = recipes;

    AddLabel(column, UiText("Key_Machine_Ingredients"), Theme::caption);
    view.ingredientsInventorySlotsContainers = AddMachineGrid<InventoryGrid>(column, ingredientWells, 1);
    AddProcess(view, column);
    AddLabel(column, UiText("Key_Machine_Results"), Theme::caption);
    // The same grid type as the container's side of the loot window, while the ingredients above
    // use the plain one.
    view.resultInventorySlotsContainers = AddMachineGrid<BlockAddItemsInventoryGrid>(column, resultWells, 1);

    ButtonView& take = AddButton(column, UiText("Key_Take_All"), Emphasis::Main);
    take.GetNode().name = "Take";
    // The anchors set next, 0 to 1 across, stretch the button over the column, so the 0 given here
    // as its width adds nothing to that.
    ElementOf(take).Pin(Spot::center, {0, Theme::touchSize});
    ElementOf(take).anchorMin.x = 0;
    ElementOf(take).anchorMax.x = 1;
    view.takeResultButton = take;
}

// A row of the popup: what goes in, an arrow, and what comes out, with its name in the room that is left.
RecipeView& AddRecipeRow(const Element& list) {
    Element& element = list.AddChild("Recipe");
    // A slot's height and the half step of padding above and below it.
    element.sizeOffset.y = slotSize.y + step;
    element.Add<StackLayout>(Direction::Row, step).padding = {step, step / 2};
    element.GetNode().Get<StackLayout>()->alignment = Spot::left;
    element.Add<Image>(Theme::card);
    auto& row = element.Add<RecipeView>();
    // Each row gets all three slots, because it is not yet known which recipe it will show.
    for (int i = 0; i < ingredientViews; ++i) row.itemViewInredients.emplace_back(AddItemSlot(element).view);
    AddIcon(element, Sprite::Icon("arrow"), 56, Theme::accent);
    const ItemSlotParts result = AddItemSlot(element);
    auto& name = result.look.element.Add<LocalizedNameItemView>();
    name.m_NameText = AddLabel(element, {}, Theme::strong.Aligned(Spot::left));
    // The name's label lies in the row, outside the slot, so it is joined to the result's view by
    // hand. This comes before Clear, so that the view is cleared with its modules complete.
    result.view.modules.emplace_back(name);
    result.view.Clear();
    row.itemViewRsult = result.view;
    return row;
}

// The length of the longest list of any machine: lists of 2, 5 and 3 recipes give 5. It starts
// from 1, so the popup has a row even when the table is empty.
int MostRecipes() {
    std::size_t most = 1;
    for (const auto& [machine, recipes] : Tables::Instance().machines.byMachine) most = std::max(most, recipes.size());
    return static_cast<int>(most);
}

} // namespace

void AddMachines(MainSceneBuilder& scene) {
    scene.AddModel(&ModelsHolder::craftMachineModel, "CraftMachineModel");
    scene.AddModel(&ModelsHolder::craftMachineViewModel, "CraftMachineViewModel");
    scene.AddController<ActivateCraftMachineViewController>(ControllerID::ActivateCraftMachineView);
    PrepareMachineLooks();
}

// It lies inside the main menu's frame, which gives it its close button: the bag, the tapped item, the machine.
void BuildCraftMachineView(Element& root) {
    auto& view = root.Add<CraftMachineView>();
    Element& column = AddColumn(root, Spot::top, step);
    column.fitsContent = glm::bvec2{false};
    // The same small inset as in the loot window, against the layout's rounding.
    column.Stretch(step / 4);
    const Element& row = Grow(AddRow(column, Spot::top, 2 * step));

    const InventoryGridParts bag = AddInventoryGrid(row, bagColumns, bagWells);
    view.playerInventorySlotsContainers = bag.grid;
    view.tabControl = bag.tabs;
    const ItemPanelParts item = AddItemPanel(row, panelWidth, ItemActionsOf::Exchange, Sprite::Icon("anvil"),
                                             UiText("Key_Machine_Select_Item"));
    view.actionPanel = item.actions;
    view.description = item.description;
    view.noSelection = item.noSelection;
    AddMachine(view, row);

    // One icon serves all three grids, so a stack looks the same whichever grid it is dragged
    // from. This must follow AddMachine, which sets the two grid references used below.
    Image& dragIcon = AddDragIcon(root);
    bag.grid.dragIcon = dragIcon;
    view.ingredientsInventorySlotsContainers->dragIcon = dragIcon;
    view.resultInventorySlotsContainers->dragIcon = dragIcon;
}

void BuildRecipesPopupView(Element& root) {
    auto& view = root.Add<RecipesPopupView>();
    const WindowParts window = AddWindow(root, UiText("Key_Machine_Recipes"), {900, 860});
    window.close.button->OnClick.Wire(view, &RecipesPopupView::CloseClick);
    const ListParts list = AddList(window.body);
    // Counting down asks MostRecipes once, before the first row, and not again on each turn.
    for (int i = MostRecipes(); i > 0; --i) view.recipeViews.emplace_back(AddRecipeRow(list.content));
}

} // namespace Tolvan
