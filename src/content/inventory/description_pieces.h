// The themed item description panel: the item in a slot beside its name, the description under them, and the lines
// that every description shows where the item has them: the bonuses of equipping it, its weight, its attack and what
// eating it does.
#pragma once

#include "content/inventory/item_pieces.h"
#include "game/inventory/views/item_description.h"
#include "game/inventory/views/tooltip.h"

namespace Tolvan {

struct DescriptionParts {
    Element& element;
    LocalizedItemDescription& description;
    ItemSlotParts slot;
    // The column of attribute lines, below the description.
    Element& attributes;
};

// A card that fills its parent, or grows in a row or column.
DescriptionParts AddItemDescription(const Element& parent);

struct ItemPanelParts {
    ItemActionPanel& actions;
    LocalizedItemDescription& description;
    // Shown while no item is tapped.
    Node& noSelection;
};

// A column of that width: the tapped item's description over its actions, or a word on what to do while none is.
ItemPanelParts AddItemPanel(const Element& parent, float width, ItemActionsOf kind, Sprite emptyIcon,
                            const Wording& emptyText);

// A card as tall as what it says, over everything else in the view, for the tooltips of its slots. It begins hidden.
DescriptionParts AddItemTooltip(const Element& view);

// Opens the tooltip beside the pressed slots of the container, on the side where it stays within the bounds. The
// placer lives on its own node under the host, since the tooltip itself is hidden most of the time.
DescriptionToTooltipe& AddTooltipFor(const Element& host, const DescriptionParts& tooltip,
                                     ItemViewSlotsContainer& container, Element& bounds);

} // namespace Tolvan
