/*
 * Finds an item's action set by climbing from its category through the parents until one has a
 * set, and marks actions as initialized.
 */
#include "kits/inventory/item_actions.h"

namespace Tolvan {

void ItemAction::Initialize(bool force) {
    if (initialized && !force) return;
    initialized = true;
}

ItemActionSet* ItemActionSets::For(const ItemDefinition& definition) {
    for (const ItemCategory* category = definition.category; category; category = category->parent)
        if (const auto found = sets.find(category->name); found != sets.end()) return &found->second;
    return nullptr;
}

} // namespace Tolvan
