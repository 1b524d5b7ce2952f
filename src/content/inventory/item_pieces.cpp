/*
 * Assembles the widgets that show items: slots, the drag picture, the tabbed grid, equipment rows
 * and the action panel. Every slot comes from MakeItemSlot, which puts the view, its modules and
 * the slot component on one element and then clears the view to its empty look. The grid and the
 * equipment row add a module of their own to such a slot and clear it again, so that the new
 * module starts out empty too. The functions return references to what they built, for the windows
 * to wire up.
 */
#include "content/inventory/item_pieces.h"

#include "engine/ui/canvas.h"
#include "game/inventory/views/item_modules.h"
#include "game/inventory/views/slot_modules.h"
#include "game/inventory/weight/weight_views.h"

namespace Tolvan {
namespace {

using Theme::step;

// Over the windows and their lists, wherever the finger takes it.
constexpr int dragIconOrder = 50;

struct CategoryTab {
    const char* icon;
    const char* category;
};

// AddInventoryGrid goes through this array twice, once for the tab buttons and once for the grid's
// categories, so that the two lists match by index: the sword button at index 1 goes with
// "Weapons". Reordering the entries moves both together, but code that picks a tab by its number
// would notice.
constexpr std::array categoryTabs{
    CategoryTab{"bag", ""},      CategoryTab{"sword", "Weapons"},   CategoryTab{"shield", "Armor"},
    CategoryTab{"food", "Food"}, CategoryTab{"house", "Buildings"}, CategoryTab{"logs", "Resources"},
};

// Adds one of two modules, both of which tint the slot's own background and use the same outline.
// The element must already have its Image, which is dereferenced unchecked. Only the second has
// colours for equipped items, with an even mix of good and accent for one that is both equipped
// and selected.
ItemViewModule& AddSelection(const SlotParts& look, SlotSelection selection) {
    Image& background = *look.element.GetNode().Get<Image>();
    if (selection == SlotSelection::Plain) {
        auto& plain = look.element.Add<MySelectImageView>();
        plain.image = background;
        plain.outline = look.selection;
        plain.defaultColor = Colors::white;
        plain.selectedColor = Theme::accent;
        return plain;
    }
    auto& equipped = look.element.Add<MyEquippedSelectItemView>();
    equipped.backgroundImage = background;
    equipped.selectedOutline = look.selection;
    equipped.defaultColor = Colors::white;
    equipped.selectedColor = Theme::accent;
    equipped.equippedColor = Theme::good;
    equipped.equippedSelectedColor = glm::mix(Theme::good, Theme::accent, 0.5f);
    return equipped;
}

// A gauge along the slot's foot of what the item has left before it breaks.
DurabilityItemView& AddWear(const SlotParts& look) {
    // The upright insets leave a track 12 high whatever the slot's height: y - 6 - (y - 18) = 12.
    // The fill is inset by 2 on each side within it, which makes it 8 high.
    Element& track = AddPanel(look.element, {.radius = Theme::round}, WithAlpha(Theme::night, 0.7f),
                              {step - 2, 6, step - 2, slotSize.y - 18})
                         .GetElement();
    track.GetNode().name = "Wear";
    // The slot's wear image becomes a child of the track, so switching the track alone shows or
    // hides the whole gauge. That is why the image itself is left active and the track is not.
    look.wear.GetNode().SetParent(track.GetNode(), Keep::Local);
    look.wear.GetElement().Stretch(2);
    look.wear.GetNode().SetActive(true);
    track.GetNode().SetActive(false);
    auto& durability = look.element.Add<DurabilityItemView>();
    durability.fillBar = track.GetNode();
    durability.fillImage = look.wear;
    return durability;
}

// A shade over the icon that turns away clockwise while nothing can be eaten.
ConsumableCooldownItemView& AddCooldown(const SlotParts& look) {
    // A child of the icon, so it covers the picture and not the rest of the slot.
    Image& shade = AddPanel(look.icon.GetElement(), {.radius = Theme::radius}, WithAlpha(Theme::night, 0.62f));
    shade.GetNode().name = "Cooldown";
    shade.fillMethod = FillMethod::Radial;
    shade.GetNode().SetActive(false);
    auto& cooldown = look.element.Add<ConsumableCooldownItemView>();
    cooldown.fillImage = shade;
    cooldown.categoryName = "Food";
    return cooldown;
}

// Slot is the component that takes the touches, and the one thing in which ordinary and list slots
// differ. It must have an itemView, as ItemViewSlot has.
template <class Slot>
ItemSlotParts MakeItemSlot(const Element& parent, SlotSelection selection) {
    const SlotParts look = AddSlot(parent);
    auto& view = look.element.Add<ItemView>();
    auto& icon = look.element.Add<ItemIconView>();
    icon.icon = look.icon;
    auto& amount = look.element.Add<ItemAmountView>();
    amount.amountText = look.count;
    // The helpers run from left to right within the braces, so the wear track is added to the slot
    // before the cooldown shade is added to the icon.
    view.modules = {icon, amount, AddSelection(look, selection), AddWear(look), AddCooldown(look)};
    auto& slot = look.element.Add<Slot>();
    slot.itemView = view;
    // Only now are all the modules listed, so that clearing reaches each of them. A caller that
    // adds a module afterwards has to clear the view again.
    view.Clear();
    return {slot, view, look};
}

} // namespace

ItemSlotParts AddItemSlot(const Element& parent, SlotSelection selection) {
    return MakeItemSlot<ItemViewSlot>(parent, selection);
}

ItemSlotParts AddListItemSlot(const Element& parent, SlotSelection selection) {
    return MakeItemSlot<ItemViewSlotDelayedDrag>(parent, selection);
}

// It has a canvas of its own at order 50, above the tooltip's 45, and begins hidden without a
// sprite. Whoever starts a drag sets the picture and shows it.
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
    // The width is the parent's to decide; the column must not shrink to its tabs or widen with
    // its list.
    column.fitsContent.x = false;
    column.sizeOffset.x = 0;
    Element& strip = AddTabStrip(column);
    strip.fitsContent.x = false;
    auto& tabs = strip.Add<CategoryTabControl>();
    for (const CategoryTab& tab : categoryTabs) tabs.tabs.emplace_back(AddTab(strip, Sprite::Icon(tab.icon)));

    const ListParts list = AddGridList(column, slotSize);
    // The layout and the grid component each keep the number of columns, and the two must agree.
    list.content.GetNode().Get<GridLayout>()->columns = columns;
    auto& grid = list.view.GetNode().Add<InventoryGrid>();
    grid.tabControl = tabs;
    for (const CategoryTab& tab : categoryTabs) grid.tabCategories.emplace_back(tab.category);
    grid.columns = columns;
    grid.minimumSlots = minimumSlots;
    // A single slot is built here, with all its modules, whatever minimumSlots says. The grid gets
    // it as the first of its slots, together with the numbers it needs to work out how many there
    // should be.
    const ItemSlotParts slot = AddListItemSlot(list.content, SlotSelection::ShowsEquipped);
    // What the whole stack weighs, along the top of its slot.
    auto& weight = slot.look.element.Add<WeightItemView>();
    // On one line, even where a heavy stack's figure is a little wider than the slot: wrapped, it would hide the icon.
    Theme::Type weightType = Theme::caption.Aligned(Spot::top).Outlined();
    weightType.style.wraps = false;
    weight.weightText = AddLabel(slot.look.element, {}, weightType);
    weight.weightText->GetElement().Stretch({2, 4});
    slot.view.modules.emplace_back(weight);
    slot.view.Clear();
    grid.slots.emplace_back(slot.slot);
    return {grid, tabs, list};
}

// The slots are added in the order of the looks, so look i describes slot i of the collection, and
// the caller has to list them in the collection's own order. Without looks the row stays empty.
ItemSlotCollectionView& AddEquipmentSlots(const Element& parent, std::string collectionName,
                                          std::span<const EquipmentSlotLook> looks) {
    Element& row = AddRow(parent, Spot::center, step);
    auto& view = row.Add<ItemSlotCollectionView>();
    view.collectionName = std::move(collectionName);
    for (const EquipmentSlotLook& look : looks) {
        const ItemSlotParts slot = AddItemSlot(row);
        slot.look.element.GetNode().name = look.name;
        auto& hint = slot.look.element.Add<EmptySlotHintView>();
        // The hint gets the icon's node and not its image, so it can switch the whole picture off
        // when an item fills the slot.
        hint.hint =
            AddIcon(slot.look.element, Sprite::Icon(look.hint), slotSize.x / 2, WithAlpha(Theme::mutedInk, 0.4f))
                .GetNode();
        slot.view.modules.emplace_back(hint);
        slot.view.Clear();
        view.slots.emplace_back(slot.slot);
    }
    return view;
}

// The column starts with one button and no item. AddItemPanel later adds the description to this
// same column, which is therefore hidden and shown along with the buttons.
ItemActionPanel& AddActionPanel(const Element& parent, ItemActionsOf kind) {
    Element& column = AddColumn(parent, Spot::top, step);
    column.fitsContent = glm::bvec2{false};
    column.Stretch();
    auto& panel = column.Add<ItemActionPanel>();
    panel.kind = kind;

    auto& button = AddButton(column, {}).GetNode().Add<MyActionButton>();
    button.button = *button.GetNode().Get<ButtonView>();
    // Pin gives the button its height and no width of its own; the anchors at 0 and 1 then stretch
    // it across the column. They are set after Pin so that its centre anchors do not replace them.
    ElementOf(button).Pin(Spot::center, {0, Theme::touchSize});
    ElementOf(button).anchorMin.x = 0;
    ElementOf(button).anchorMax.x = 1;
    panel.buttons.emplace_back(button);
    column.GetNode().SetActive(false);
    return panel;
}

} // namespace Tolvan
