/*
 * Registers the pointer, world target and map models with their controllers in the main scene, and
 * marks nodes as things to be guided to. The two halves meet in an index: the pointers model holds
 * the list from PointerKinds, and a world target carries the position of its entry in that list.
 */
#include "content/guidance/guidance.h"

#include "content/scenes/main_scene_builder.h"
#include "engine/ui/sprite.h"
#include "game/guidance/main_quests_world_targets_controller.h"
#include "game/guidance/pointers_view.h"
#include "game/guidance/world_targets_controller.h"
#include "game/shell/map/map_controller.h"
#include "game/shell/map/map_model.h"
#include "game/shell/map/map_view.h"

namespace Tolvan {
namespace {

// White, apart from the gold of what is aimed at.
constexpr int guidanceOutline = 1;

// By index: a plain pin for whatever the story points at, then one for each kind of world target in its order.
std::vector<PointerSettings> PointerKinds() {
    return {
        {Sprite::Icon("pointer_pin")},    {Sprite::Icon("pointer_palm")},    {Sprite::Icon("pointer_stone")},
        {Sprite::Icon("pointer_fire")},   {Sprite::Icon("pointer_berries")}, {Sprite::Icon("pointer_animal")},
        {Sprite::Icon("pointer_bamboo")}, {Sprite::Icon("pointer_barrel")},
    };
}

} // namespace

void AddGuidance(MainSceneBuilder& scene) {
    scene.AddModel(&ModelsHolder::pointersModel, "PointersModel").pointers = PointerKinds();
    scene.AddModel(&ModelsHolder::worldTargetsModel, "WorldTargetsModel");
    scene.AddModel(&ModelsHolder::mapModel, "MapModel");
    scene.AddController<ActivatePointersViewController>(ControllerID::ActivatePointersView);
    scene.AddController<WorldTargetsController>(ControllerID::WorldTargets);
    scene.AddController<MapController>(ControllerID::Map);
    scene.AddController<ActivateMapButtonController>(ControllerID::ActivateMapButton);
    scene.AddController<MainQuestsWorldTargetsController>(ControllerID::MainQuestsWorldTargets);
}

WorldTarget& AddWorldTarget(Node& node, WorldTargetType type, std::vector<Ref<MeshRenderer>> renderers, float lift) {
    auto& target = node.Add<WorldTarget>();
    target.type = type;
    target.renderers = std::move(renderers);
    // The type's value is the index, with no offset, so PointerKinds must keep the order of the
    // types: a type of value 3 shows pointer_fire.
    target.pointerIndex = static_cast<int>(type);
    target.colorId = guidanceOutline;
    // A child node moves with its parent, so the pointer stays over a target that moves. The lift
    // is measured in the node's own space.
    Node& over = node.AddChild("PointerPosition");
    over.SetLocalPosition({0, lift, 0});
    target.pointerPosition = over;
    return target;
}

} // namespace Tolvan
