/*
 * Converts an item's raw attribute lines to typed ones.
 */
#include "game/player/attack/equipment_attributes.h"

namespace Tolvan {

EquipmentAttributes ReadEquipmentAttributes(const Item& item) {
    EquipmentAttributes read;
    const auto* lines = item.Find<ItemAttributeLines>(equipmentAttributesName);
    if (!lines) return read;
    // Checking the range before the cast keeps later indexing by kind inside the ten sums.
    for (const ItemAttributeLine& line : *lines)
        if (line.type >= 0 && static_cast<std::size_t>(line.type) < equipmentAttributeTypeCount)
            read.push_back({static_cast<EquipmentAttributeType>(line.type), line.name, line.value});
    return read;
}

} // namespace Tolvan
