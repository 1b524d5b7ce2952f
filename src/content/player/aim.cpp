#include "content/player/aim.h"

#include "game/framework/layers.h"
#include "game/player/aim/outline_controller.h"
#include "game/player/aim/outline_model.h"
#include "game/player/aim/raycast_manager.h"
#include "game/player/aim/raycast_model.h"

namespace Tolvan {

void AddAim(MainSceneBuilder& scene, Node& eyes) {
    scene.AddModel(&ModelsHolder::raycastModel, "RaycastModel");
    scene.AddModel(&ModelsHolder::outlineModel, "OutlineModel");
    scene.AddController<OutlineController>(ControllerID::OutlineController);

    auto& probe = eyes.Add<RaycastManager>();
    // The ray stops at walls and the ground, and passes through water. Pickups and chests are triggers on the zone
    // layer, where nothing else is solid. Creatures are aimed at through their hit boxes.
    probe.rayCastMask = {Layer::Default, Layer::Ground, Layer::Zone, Layer::Enemy};
    probe.targetMask = {Layer::Default, Layer::Zone, Layer::Enemy};
    // From an arm's length in front of the eyes to 3 m ahead, a little wider than the body and from knee to head.
    probe.overlapBoxCenter = {0, -0.2f, 1.75f};
    probe.overlapBoxHalfExtents = {0.6f, 0.8f, 1.25f};
}

} // namespace Tolvan
