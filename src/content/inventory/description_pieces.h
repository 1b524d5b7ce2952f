// The themed item description panel: the item in a slot beside its name, the description under them, and a column
// that a window fills with the attribute views that it wants shown.
#pragma once

#include "content/inventory/item_pieces.h"
#include "game/inventory/views/item_description.h"

namespace Tolvan {

struct DescriptionParts {
    Element& element;
    LocalizedItemDescription& description;
    ItemSlotParts slot;
    // A column below the description, empty. Attribute views added here are listed in the description by the piece
    // that adds them.
    Element& attributes;
};

// A card that fills its parent, or grows in a row or column.
DescriptionParts AddItemDescription(const Element& parent);

} // namespace Tolvan
