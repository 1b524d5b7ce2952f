#include "content/player/equipment.h"

#include "game/player/attack/equipment.h"

namespace Tolvan {

// A piece of armour with a durability of 100 lasts a hundred hits; a tool, a hundred strikes.
void AddEquipment(MainSceneBuilder& scene) {
    scene.AddModel(&ModelsHolder::equipmentDamageModel, "EquipmentDamageModel").equipmentDamage = 1;
    scene.AddController<EquipmentBonusesController>(ControllerID::EquipmentBonusesController);
    scene.AddController<EquipmentDamageController>(ControllerID::EquipmentDamageController);
}

} // namespace Tolvan
