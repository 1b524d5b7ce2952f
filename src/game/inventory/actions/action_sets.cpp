/*
 * Finds the player's action sets by the name of a direct child; the first child with the right
 * name decides, and no player or no match gives null.
 */
#include "game/inventory/actions/action_sets.h"

#include "engine/core/node.h"
#include "game/framework/models_holder.h"

namespace Tolvan {

std::string_view ItemActionSetsNode(ItemActionsOf kind) {
    return kind == ItemActionsOf::Bag ? "Bag Actions" : "Exchange Actions";
}

ItemActionSets* FindItemActionSets(ItemActionsOf kind) {
    if (!Models().playerGO) return nullptr;
    for (Node* child : Models().playerGO->Children())
        if (child->name == ItemActionSetsNode(kind)) return child->Get<ItemActionSets>();
    return nullptr;
}

} // namespace Tolvan
