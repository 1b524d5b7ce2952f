// The pictures of the kinds of equipment bonus, which the equipment lines of an item's description show.
#pragma once

#include "engine/core/component.h"
#include "engine/ui/sprite.h"
#include "game/player/attack/equipment_attributes.h"

#include <map>

namespace Tolvan {

using EquipmentAttributeIconsDictionary = std::map<EquipmentAttributeType, Sprite>;

class IconsModel final : public Component {
public:
    EquipmentAttributeIconsDictionary equipmentAttributeIconsDictionary;

    // No picture for a kind that the table leaves out.
    Sprite GetEquipmentAttributeIcon(EquipmentAttributeType type) const;
};

} // namespace Tolvan
