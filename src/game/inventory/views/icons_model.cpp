/*
 * Looks up bonus pictures with find rather than by indexing, so asking for an unknown kind adds no
 * entry to the table.
 */
#include "game/inventory/views/icons_model.h"

namespace Tolvan {

Sprite IconsModel::GetEquipmentAttributeIcon(EquipmentAttributeType type) const {
    const auto found = equipmentAttributeIconsDictionary.find(type);
    return found == equipmentAttributeIconsDictionary.end() ? Sprite{} : found->second;
}

} // namespace Tolvan
