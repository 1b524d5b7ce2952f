/*
 * Registers what scene changes need in the main scene: a default exit for the island and for each
 * dungeon, the models, the auto-save and the controller. The exits are nodes under the world, and
 * the transition model finds them by scene index.
 */
#include "content/scenes/transitions.h"

#include "content/dungeons/dungeons.h"
#include "content/island/places.h"
#include "content/scenes/main_scene_builder.h"
#include "content/scenes/scene_indices.h"
#include "game/world/scenes/dungeon_saves.h"
#include "game/world/scenes/scene_transition_controller.h"
#include "game/world/scenes/scene_transition_model.h"
#include "game/world/scenes/time_auto_save.h"

namespace Tolvan {

void AddTransitions(MainSceneBuilder& scene) {
    Node& beach = scene.world.AddChild("IslandDefaultExit");
    beach.SetLocal({Places::start.position, FromEuler({0, Places::start.heading, 0})});

    auto& transition = scene.AddModel(&ModelsHolder::sceneTransitionModel, "SceneTransitionModel");
    transition.defaultSceneIndex = SceneIndex::Island;
    transition.sceneDefaultExitPoints = {{SceneIndex::Island, beach}};
    // The beach is both the island's entry and the default scene's exit, so a new default scene
    // needs both changed.
    transition.defaultSceneDefaultExitPoint = beach;
    for (const DungeonArrival& dungeon : DungeonArrivals()) {
        // These nodes share one name; only the scene index tells them apart.
        Node& arrival = scene.world.AddChild("DungeonDefaultExit");
        arrival.SetLocal(dungeon.arrival);
        transition.sceneDefaultExitPoints.emplace(dungeon.sceneIndex, arrival);
    }

    scene.AddModel(&ModelsHolder::dungeonSavesModel, "DungeonSavesModel");
    scene.world.AddChild("AutoSave").Add<TimeAutoSave>();
    scene.AddController<SceneTransitionController>(ControllerID::SceneTransition);
}

} // namespace Tolvan
