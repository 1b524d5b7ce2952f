// Where the windows find the item actions that they offer: the player carries one group of sets for the windows that
// show the bag alone, and one for the windows that show it beside another inventory, where Move comes second.
#pragma once

#include "kits/inventory/item_actions.h"

namespace Tolvan {

enum class ItemActionsOf { Bag, Exchange };

// The names of the player's child nodes that carry them.
std::string_view ItemActionSetsNode(ItemActionsOf kind);

// None before the player has them.
ItemActionSets* FindItemActionSets(ItemActionsOf kind);

} // namespace Tolvan
