/*
 * Builds the element trees and ties them to the views that run them. Each Build function adds its
 * view to the given root, creates the pieces below it and stores references to them in the view's
 * fields, then wires clicks to the view's methods. Labels that show changing values start empty.
 * The inventory window is put together by helpers that share one list of slot containers: they
 * append to it, and the window's builder walks it at the end to hand out the drag icon. AddBag
 * separately registers the models and controllers with the main scene.
 */
#include "content/inventory/bag.h"

#include "content/inventory/description_pieces.h"
#include "content/inventory/item_pieces.h"
#include "game/inventory/hotbar/hotbar_view.h"
#include "game/inventory/views/slot_modules.h"
#include "game/inventory/weight/items_weight.h"
#include "game/inventory/weight/weight_views.h"
#include "game/inventory/window/inventory_button.h"
#include "game/inventory/window/player_inventory_view.h"
#include "game/inventory/window/quantity_picker.h"

namespace Tolvan {
namespace {

using Theme::step;

constexpr int gridColumns = 5;
constexpr int gridWells = 25;
// Sets both the number of slots in the bar and the width kept free for it in the inventory window,
// so the two stay in step.
constexpr int hotbarSlots = 6;
constexpr float panelWidth = 470;
constexpr float statsIconSize = 44;

constexpr std::array armourSlots{EquipmentSlotLook{"Head", "slot_head"}, EquipmentSlotLook{"Body", "slot_body"},
                                 EquipmentSlotLook{"Legs", "slot_legs"}, EquipmentSlotLook{"Feet", "slot_feet"}};
constexpr std::array handSlot{EquipmentSlotLook{"Hand", "slot_hand"}};

// A line of the stats card: its icon, its name and the number, which the window fills.
Label& AddStat(const Element& parent, const char* icon, const char* nameKey, Color color) {
    const Element& row = AddRow(parent, Spot::left, step);
    AddIcon(row, Sprite::Icon(icon), statsIconSize, color);
    AddLabel(row, UiText(nameKey), Theme::caption.In(Theme::ink));
    // Returned empty: the caller must keep it in a field of the view, or nothing could fill in the
    // number.
    return AddShortLabel(row, {}, Theme::strong.Aligned(Spot::right));
}

// What is worn, what is held, and the player's numbers.
void AddEquipment(PlayerInventoryView& view, const Element& parent) {
    Element& column = AddColumn(parent, Spot::top, step);
    // The width follows the contents, while the anchors below stretch the column to its parent's
    // full height. Fitting the height too would work against them.
    column.fitsContent = {true, false};
    column.anchorMin.y = 0;
    column.anchorMax.y = 1;
    // Containers must enter this list while the window is being built, since
    // BuildPlayerInventoryView gives the drag icon only to those it finds there at its end.
    view.itemViewSlotsContainers.emplace_back(AddEquipmentSlots(column, "EquippedArmor", armourSlots));

    Element& stats = Grow(AddColumn(column, Spot::top, step / 2));
    // The other way round from the column: here the height follows the lines, and the anchors
    // stretch the card across the column's width.
    stats.fitsContent.x = false;
    stats.anchorMin.x = 0;
    stats.anchorMax.x = 1;
    stats.GetNode().Get<Layout>()->padding = {1.5f * step, step};
    stats.Add<Image>(Theme::card);
    view.playerAttributesViewHolder = stats.GetNode();
    const Element& heading = AddRow(stats, Spot::left, 2 * step);
    view.itemViewSlotsContainers.emplace_back(AddEquipmentSlots(heading, "EquippedWeapon", handSlot));
    const Element& level = AddColumn(heading, Spot::left, 0);
    view.levelText = AddShortLabel(level, {}, Theme::heading.In(Theme::accent));
    view.experienceText = AddShortLabel(level, {}, Theme::caption);
    view.healthText = AddStat(stats, "health", "Key_Stat_Health", Theme::health);
    view.foodText = AddStat(stats, "food", "Key_Stat_Food", Theme::food);
    view.waterText = AddStat(stats, "water", "Key_Stat_Water", Theme::water);
    view.staminaText = AddStat(stats, "stamina", "Key_Stat_Stamina", Theme::stamina);
    view.attackText = AddStat(stats, "sword", "Key_Stat_Attack", Theme::ink);
    view.armorText = AddStat(stats, "shield", "Key_Stat_Armor", Theme::ink);
    view.critChanceText = AddStat(stats, "talent_crit", "Key_Stat_Crit", Theme::accent);
}

// The description of the tapped item over its actions, or a word on what to do while none is.
void AddItemPanel(PlayerInventoryView& view, const Element& parent) {
    Element& card = parent.AddChild("Item");
    // The width is fixed, so the panel does not change size when the description takes the place
    // of the hint.
    card.sizeOffset.x = panelWidth;
    card.anchorMin.y = 0;
    card.anchorMax.y = 1;
    Element& empty = AddColumn(card, Spot::center, step);
    // As large as the description that takes its place, with room around its words.
    empty.Stretch();
    // Without this the column would shrink to its icon and words instead of keeping the stretched
    // size.
    empty.fitsContent = glm::bvec2{false};
    empty.GetNode().Get<Layout>()->padding = Insets{2 * step};
    empty.Add<Image>(Theme::card);
    AddIcon(empty, Sprite::Icon("bag"), 96, WithAlpha(Theme::mutedInk, 0.5f));
    AddLabel(empty, UiText("Key_Inventory_Select_Item"), Theme::caption.Aligned(Spot::center));
    view.noSelection = empty.GetNode();

    ItemActionPanel& panel = AddActionPanel(card, ItemActionsOf::Bag);
    const Element& column = ElementOf(panel);
    const DescriptionParts description = AddItemDescription(column);
    // AddActionPanel has already filled the column, so the description, made after it, would come
    // last. Moving it to the front puts it above the actions.
    description.element.GetNode().MakeFirstSibling();
    auto& weight = description.attributes.Add<WeightAttributeView>();
    const Element& line = AddRow(description.attributes, Spot::left, step);
    AddIcon(line, Sprite::Icon("weight"), statsIconSize, Theme::mutedInk);
    weight.attributeText = AddShortLabel(line, {}, Theme::strong);
    // The weight line is made here and not by AddItemDescription, so it has to join the
    // description's attribute views by hand.
    description.description.attributeViews.emplace_back(weight);
    view.description = description.description;
    view.actionPanel = panel;
}

// The carried weight, and the button that buys more room.
void AddWeightBar(const Element& parent) {
    // The view sits on the row itself and gets its gauge, colours and labels from the lines below.
    // Both Grow calls matter: the row takes the width the hotbar's box leaves, and the gauge takes
    // what the icon and the button leave in the row.
    Element& row = Grow(AddRow(parent, Spot::center, step));
    auto& weight = row.Add<InventoryItemsWeightView>();
    AddIcon(row, Sprite::Icon("weight"), 56, Theme::ink);
    Element& gauge = Grow(row.AddChild("Gauge"));
    // Anchored to the middle with a set height, so the gauge stays a thin bar and does not fill
    // the row's height.
    gauge.anchorMin.y = gauge.anchorMax.y = 0.5f;
    gauge.sizeOffset.y = 48;
    gauge.Add<Image>(PanelStyle{.radius = Theme::round}, WithAlpha(Theme::night, 0.66f));
    weight.weightFillImage = AddPanel(gauge, Theme::Rounded(Theme::tinted), Colors::white, 4);
    weight.normalFillColor = Theme::good;
    weight.overloadedFillColor = Theme::bad;
    weight.weightText = AddLabel(gauge, {}, Theme::figure);

    // The button's own caption starts empty and serves as the view's plusWeightText. The coin and
    // the price are added after it, inside the same button.
    ButtonView& buy = AddButton(row, {});
    buy.button->OnClick.Wire(weight, &InventoryItemsWeightView::IncreaseWeightButton);
    weight.plusWeightText = buy.text;
    AddIcon(ElementOf(buy), Sprite::Icon("coin"), 48, Colors::white);
    weight.priceText = AddShortLabel(ElementOf(buy), {}, Theme::strong);
}

} // namespace

void AddBag(MainSceneBuilder& scene) {
    scene.AddModel(&ModelsHolder::itemsWeightModel, "ItemsWeightModel");
    scene.AddModel(&ModelsHolder::hotbarViewModel, "HotbarViewModel");
    scene.AddController<ItemsWeightController>(ControllerID::ItemsWeight);
    scene.AddController<InventoryButtonController>(ControllerID::InventoryButton);
    scene.AddController<ActivateHotbarViewController>(ControllerID::ActivateHotbarView);
}

// It lies inside the main menu's frame, which gives it its title and its close button.
void BuildPlayerInventoryView(Element& root) {
    auto& view = root.Add<PlayerInventoryView>();
    Element& column = AddColumn(root, Spot::top, step);
    column.fitsContent = glm::bvec2{false};
    column.Stretch();

    // The upper row grows into the height that the bottom row, fixed at one slot's height, leaves
    // over.
    const Element& top = Grow(AddRow(column, Spot::top, 2 * step));
    AddEquipment(view, top);
    const InventoryGridParts grid = AddInventoryGrid(top, gridColumns, gridWells);
    view.inventoryGrid = grid.grid;
    view.tabControl = grid.tabs;
    view.inventoryScrollbar = grid.list.bar;
    // The grid is both the view's inventoryGrid and one of its slot containers. Leaving it out of
    // the list would leave it without a drag icon.
    view.itemViewSlotsContainers.emplace_back(grid.grid);
    AddItemPanel(view, top);

    Element& bottom = AddRow(column, Spot::center, 2 * step);
    bottom.sizeOffset.y = slotSize.y;
    bottom.fitsContent.y = false;
    AddWeightBar(bottom);
    // Six slots have five gaps between them: with slots 100 wide and a step of 10, the box would
    // be 650 wide. It gets no slots here; those are made in BuildHotbarView.
    view.hotbarHolder =
        AddBox(bottom, "Hotbar", {hotbarSlots * slotSize.x + (hotbarSlots - 1) * step, slotSize.y}).GetNode();

    // Made after all the containers are listed, and shared by the armour slots, the hand slot and
    // the grid. A container added after the loop would have none.
    Image& dragIcon = AddDragIcon(root);
    for (const Ref<ItemViewSlotsContainer>& container : view.itemViewSlotsContainers) container->dragIcon = dragIcon;
}

void BuildInventoryButtonView(Element& root) {
    auto& view = root.Add<InventoryButtonView>();
    const Element& area = AddArea(root, "Place", Theme::Hud::MenuButtonArea(Theme::Hud::MenuButton::Inventory));
    const HudButtonParts parts = AddHudButton(area, Sprite::Icon("bag"));
    parts.button.OnClick.Wire(view, &InventoryButtonView::Click);
    // The ring takes the same two colours as the weight gauge in the window, so a change to one
    // pair should be made to the other.
    view.fillImage = AddRingGauge(parts.element, Theme::good);
    view.normalFillColor = Theme::good;
    view.overloadedFillColor = Theme::bad;
}

void BuildHotbarView(Element& root) {
    auto& view = root.Add<HotbarView>();
    const Theme::Hud::Area& place = Theme::Hud::hotbar;
    // The place on the HUD is kept in the view as well as pinned on the bar below. Both read the
    // same area, so the bar starts exactly where the view's values say.
    view.hudSpot = place.spot;
    view.hudSize = place.size;
    view.hudOffset = place.offset;
    Element& bar = AddRow(root, Spot::center, step).Pin(place.spot, place.size, place.offset);
    // Keeps the pinned size; otherwise the row would fit itself to its slots.
    bar.fitsContent = glm::bvec2{false};
    view.bar = bar;
    auto& hotbar = bar.Add<MyItemHotbar>();
    for (int i = 0; i < hotbarSlots; ++i) {
        const ItemSlotParts slot = AddItemSlot(bar);
        slot.look.element.GetNode().Get<Image>()->panel = Theme::glass;
        // Slots are appended from left to right, so a slot's index in the list is also its
        // position in the bar.
        hotbar.slots.emplace_back(slot.slot);
    }
    // The hotbar is not in the inventory window's list of containers, so it needs a drag icon of
    // its own, under its own root.
    hotbar.dragIcon = AddDragIcon(root);
    auto& saver = bar.Add<HotbarItemsSaver>();
    saver.key = "HotbarItemsSaver";
    saver.itemHotbar = hotbar;
    view.itemViewSlotsContainer = hotbar;
}

void BuildQuantityPickerPopupView(Element& root) {
    auto& view = root.Add<QuantityPickerPopupView>();
    const Element& popup = AddPopup(root, 1000);
    AddLabel(popup, UiText("Key_How_Many"), Theme::heading);
    // The field and the slider are two controls for one amount. They are not linked here; the view
    // holds both.
    view.amountInputField = AddNumberField(popup);
    Element& sliderRow = AddRow(popup, Spot::center);
    sliderRow.fitsContent.x = false;
    sliderRow.sizeOffset.y = Theme::touchSize;
    view.slider = AddSlider(sliderRow);

    const Element& answers = AddRow(popup, Spot::center, 2 * step);
    // Captures by reference, which holds because it is called only within this function. What the
    // button keeps is the view and the method, not this lambda. The method's type is left open so
    // that either answer can be passed, and Grow lets the two buttons share the row's width.
    const auto addAnswer = [&](const char* key, Emphasis emphasis, auto click) {
        const ButtonView& answer = AddButton(answers, UiText(key), emphasis);
        Grow(ElementOf(answer));
        answer.button->OnClick.Wire(view, click);
    };
    addAnswer("Key_Cancel", Emphasis::Plain, &QuantityPickerPopupView::CancelButton);
    addAnswer("Key_Ok", Emphasis::Main, &QuantityPickerPopupView::OkButton);
}

} // namespace Tolvan
