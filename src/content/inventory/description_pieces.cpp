#include "content/inventory/description_pieces.h"

namespace Tolvan {

using Theme::step;

DescriptionParts AddItemDescription(const Element& parent) {
    Element& card = Grow(parent.AddChild("Description"));
    card.Add<Image>(Theme::card);
    Element& column = AddColumn(card, Spot::top, step);
    column.fitsContent = glm::bvec2{false};
    column.Stretch(1.5f * step);

    auto& description = card.Add<LocalizedItemDescription>();
    description.noDescriptionText = "Key_Item_No_Description";

    const Element& heading = AddRow(column, Spot::left, 1.5f * step);
    const ItemSlotParts slot = AddItemSlot(heading);
    description.itemView = slot.view;
    description.itemName = AddLabel(heading, {}, Theme::heading.Aligned(Spot::left));
    description.descriptionText = AddLabel(column, {}, Theme::body.Aligned(Spot::topLeft));

    Element& attributes = AddColumn(column, Spot::topLeft, step / 2);
    attributes.GetNode().name = "Attributes";
    description.Initialize();
    return {card, description, slot, attributes};
}

} // namespace Tolvan
