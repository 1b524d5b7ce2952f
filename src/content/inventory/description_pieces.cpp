/*
 * Builds the panels that describe an item, as a card within a window or as a floating tooltip, and
 * wires their parts to the views that fill them. Both forms go through FillDescription, so they
 * show the same heading, text and attribute lines and differ only in the card around them. Each
 * attribute line is registered with the card's LocalizedItemDescription, which is initialized
 * after the last of them. AddItemPanel puts such a card over the action buttons and lays a
 * placeholder in the same space.
 */
#include "content/inventory/description_pieces.h"

#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "game/inventory/views/attribute_modules.h"
#include "game/inventory/weight/weight_views.h"

namespace Tolvan {
namespace {

using Theme::step;

constexpr float lineIconSize = 40;
constexpr float tooltipWidth = 560;
// Over the windows and their lists, and under a dragged item.
constexpr int tooltipOrder = 45;
// No item has more bonus lines.
constexpr int equipmentLines = 4;

// The attribute is both the name of the chip's node and the key given to its view, so it has to
// match the attribute's name on the item exactly. The icon is a name for Sprite::Icon.
struct ValueLook {
    const char* attribute;
    const char* icon;
    Color color;
};

// Of a weapon, and of what can be eaten or drunk: the same pictures as the bars.
constexpr std::array values{
    ValueLook{"Attack", "sword", Theme::ink}, ValueLook{"Health", "health", Theme::health},
    ValueLook{"Food", "food", Theme::food},   ValueLook{"Water", "water", Theme::water},
    ValueLook{"Mana", "mana", Theme::mana},
};

// The rows are made once, up front, and belong to one EquipmentAttributesAttributeView. The
// description gets that view as a single module and not the four rows, so an item with more
// bonuses than equipmentLines has no row for the rest.
void AddEquipmentLines(LocalizedItemDescription& description, const Element& attributes) {
    Element& column = AddColumn(attributes, Spot::topLeft, step / 2);
    column.GetNode().name = "Equipment";
    auto& lines = column.Add<EquipmentAttributesAttributeView>();
    for (int i = 0; i < equipmentLines; ++i) {
        const Element& row = AddRow(column, Spot::left, step);
        auto& line = row.Add<EquipmentAttributeView>();
        line.icon = AddIcon(row, {}, lineIconSize, Theme::ink);
        line.valueText = AddShortLabel(row, {}, Theme::strong.In(Theme::good));
        line.nameText = AddShortLabel(row, {}, Theme::caption.In(Theme::ink));
        lines.attributeViews.emplace_back(line);
    }
    description.attributeViews.emplace_back(lines);
}

// The weight, then each value that says something, side by side, and on a second line where a narrow panel needs it.
void AddValues(LocalizedItemDescription& description, const Element& attributes) {
    // Its height follows its content, so the row grows when FlowLayout wraps the chips onto a
    // second line.
    Element& row = attributes.AddChild("Values");
    row.fitsContent.y = true;
    row.Add<FlowLayout>(2 * step, step / 2);
    const Element& weightChip = AddRow(row, Spot::left, step / 2);
    auto& weight = weightChip.Add<WeightAttributeView>();
    AddIcon(weightChip, Sprite::Icon("weight"), lineIconSize, Theme::mutedInk);
    weight.attributeText = AddShortLabel(weightChip, {}, Theme::strong);
    description.attributeViews.emplace_back(weight);

    // The order of the array is the order of the chips, after the weight.
    for (const ValueLook& look : values) {
        const Element& chip = AddRow(row, Spot::left, step / 2);
        chip.GetNode().name = look.attribute;
        auto& value = chip.Add<HideableValueAttributeView>();
        value.attributeName = look.attribute;
        AddIcon(chip, Sprite::Icon(look.icon), lineIconSize, look.color);
        value.attributeText = AddShortLabel(chip, {}, Theme::strong);
        description.attributeViews.emplace_back(value);
    }
}

// The card carries the description component and the column takes the visible pieces. They may be
// one and the same element, as they are for the tooltip, whose card has a layout of its own.
DescriptionParts FillDescription(Element& card, const Element& column) {
    auto& description = card.Add<LocalizedItemDescription>();
    description.noDescriptionText = "Key_Item_No_Description";

    const Element& heading = AddRow(column, Spot::left, 1.5f * step);
    const ItemSlotParts slot = AddItemSlot(heading);
    description.itemView = slot.view;
    description.itemName = AddLabel(heading, {}, Theme::heading.Aligned(Spot::left));
    description.descriptionText = AddLabel(column, {}, Theme::body.Aligned(Spot::topLeft));

    Element& attributes = AddColumn(column, Spot::topLeft, step / 2);
    attributes.GetNode().name = "Attributes";
    AddEquipmentLines(description, attributes);
    AddValues(description, attributes);
    // Last, when the slot, the texts and all the attribute views are in place, so that it finds
    // the whole set.
    description.Initialize();
    return {card, description, slot, attributes};
}

} // namespace

DescriptionParts AddItemDescription(const Element& parent) {
    Element& card = Grow(parent.AddChild("Description"));
    card.Add<Image>(Theme::card);
    Element& column = AddColumn(card, Spot::top, step);
    // The size comes from the card and not from the words: fitting to content is off and the
    // column is stretched, 1.5 steps in from each edge.
    column.fitsContent = glm::bvec2{false};
    column.Stretch(1.5f * step);
    return FillDescription(card, column);
}

DescriptionParts AddItemTooltip(const Element& view) {
    Element& card = AddCanvas(view.GetNode().AddChild("Tooltip"), tooltipOrder);
    // A layout on the view must not give the tooltip a place among its children, since the tooltip
    // is positioned beside a slot.
    card.ignoresLayout = true;
    // The width is fixed at tooltipWidth and only the height follows the text.
    card.fitsContent = {false, true};
    card.sizeOffset.x = tooltipWidth;
    auto& stack = card.Add<StackLayout>(Direction::Column, step);
    stack.alignment = Spot::topLeft;
    stack.padding = {1.5f * step, 1.5f * step};
    // Solid, so that the slots under it do not show through.
    PanelStyle solid = Theme::window;
    solid.top.a = solid.bottom.a = 1;
    solid.border = WithAlpha(Theme::accent, 0.6f);
    solid.borderWidth = 3;
    card.Add<Image>(solid);
    DescriptionParts parts = FillDescription(card, card);
    // Hidden only after it is filled, and shown later by whatever places it.
    card.GetNode().SetActive(false);
    return parts;
}

// The tooltip has to exist already, as its element and description are handed over here. The
// placer keeps hold of the container and the bounds too, so all of them should live as long as the
// host.
DescriptionToTooltipe& AddTooltipFor(const Element& host, const DescriptionParts& tooltip,
                                     ItemViewSlotsContainer& container, Element& bounds) {
    auto& placer = host.GetNode().AddChild("Tooltip Placer").Add<DescriptionToTooltipe>();
    placer.m_PanelToPlace = tooltip.element;
    placer.itemDescription = tooltip.description;
    placer.m_ItemViewSlotContainer = container;
    placer.m_PanelBounds = bounds;
    return placer;
}

ItemPanelParts AddItemPanel(const Element& parent, float width, ItemActionsOf kind, Sprite emptyIcon,
                            const Wording& emptyText) {
    Element& card = parent.AddChild("Item");
    card.sizeOffset.x = width;
    // Anchored from 0 to 1, the card takes its parent's full height, while its width stays as
    // given.
    card.anchorMin.y = 0;
    card.anchorMax.y = 1;
    Element& empty = AddColumn(card, Spot::center, Theme::step);
    // As large as the description that takes its place, with room around its words.
    empty.Stretch();
    empty.fitsContent = glm::bvec2{false};
    empty.GetNode().Get<Layout>()->padding = Insets{2 * Theme::step};
    empty.Add<Image>(Theme::card);
    AddIcon(empty, std::move(emptyIcon), 96, WithAlpha(Theme::mutedInk, 0.5f));
    AddLabel(empty, emptyText, Theme::caption.Aligned(Spot::center));

    // The action column and the placeholder both fill the card and overlap. The column begins
    // inactive, so at first the placeholder is what shows; whoever opens one has to hide the
    // other.
    ItemActionPanel& actions = AddActionPanel(card, kind);
    const DescriptionParts description = AddItemDescription(ElementOf(actions));
    // The action panel has already added its button, so the description would otherwise come below
    // it in the column.
    description.element.GetNode().MakeFirstSibling();
    return {actions, description.description, empty.GetNode()};
}

} // namespace Tolvan
