/*
 * Removes attributes, where an absent name changes nothing, and looks for a category name along
 * the chain of parents, starting with the category itself.
 */
#include "kits/inventory/item_definition.h"

namespace Tolvan {

void ItemAttributes::Remove(std::string_view name) {
    if (const auto found = values.find(name); found != values.end()) values.erase(found);
}

bool ItemCategory::InheritsFrom(std::string_view categoryName) const {
    for (const ItemCategory* category = this; category; category = category->parent)
        if (category->name == categoryName) return true;
    return false;
}

} // namespace Tolvan
