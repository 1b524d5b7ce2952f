/*
 * Registers the icons model and gives it a picture for each kind of equipment bonus.
 */
#include "content/inventory/item_icons.h"

#include "game/inventory/views/icons_model.h"

namespace Tolvan {

// The map is assigned as a whole, replacing whatever the model held. A new EquipmentAttributeType
// needs an entry here to have a picture, and its icon name must be one that Sprite::Icon knows.
void AddItemIcons(MainSceneBuilder& scene) {
    auto& icons = scene.AddModel(&ModelsHolder::iconsModel, "IconsModel");
    // The bars' own pictures for what raises a bar, and the stats card's for armour and melee.
    icons.equipmentAttributeIconsDictionary = {
        {EquipmentAttributeType::Health, Sprite::Icon("health")},
        {EquipmentAttributeType::Mana, Sprite::Icon("mana")},
        {EquipmentAttributeType::Water, Sprite::Icon("water")},
        {EquipmentAttributeType::Food, Sprite::Icon("food")},
        {EquipmentAttributeType::Armor, Sprite::Icon("shield")},
        {EquipmentAttributeType::MeleeAttack, Sprite::Icon("sword")},
        {EquipmentAttributeType::RangeAttack, Sprite::Icon("stat_ranged")},
        {EquipmentAttributeType::MagicAttack, Sprite::Icon("stat_magic")},
        {EquipmentAttributeType::CritChance, Sprite::Icon("stat_crit")},
        {EquipmentAttributeType::Stamina, Sprite::Icon("stamina")},
    };
}

} // namespace Tolvan
