#include "content/scenes/main_scene.h"

#include "content/creatures/relations.h"
#include "content/player/player.h"
#include "content/scenes/main_scene_builder.h"
#include "content/screens/interface.h"
#include "content/shell/settings.h"
#include "content/sky/sky.h"
#include "content/sounds/interface_sounds.h"
#include "game/framework/controllers/controllers_model.h"
#include "game/framework/frame_events_model.h"
#include "game/framework/game_pause_model.h"
#include "game/framework/views/views_system.h"
#include "game/world/scenes/dungeon_saves.h"
#include "game/world/scenes/scene_transition_model.h"
#include "game/world/scenes/time_auto_save.h"

namespace Tolvan {
namespace {

void AddFramework(MainSceneBuilder& scene) {
    scene.AddModel(&ModelsHolder::controllersModel, "ControllersModel");
    scene.AddModel(&ModelsHolder::frameEventsModel, "FrameEventsModel");
    scene.AddModel(&ModelsHolder::generalSoundsModel, "GeneralSoundsModel").sounds = InterfaceSounds();
    scene.AddModel(&ModelsHolder::gamePauseModel, "GamePauseModel");
    scene.AddModel(&ModelsHolder::sceneTransitionModel, "SceneTransitionModel");
    scene.AddModel(&ModelsHolder::dungeonSavesModel, "DungeonSavesModel");
    scene.world.AddChild("AutoSave").Add<TimeAutoSave>();
}

} // namespace

Routine BuildMainScene(SceneLoad& load) {
    MainSceneBuilder scene(load.Root());
    AddFramework(scene);
    AddSettings(scene);
    AddSky(scene);
    AddInterface(scene);
    AddTargets(scene);
    AddPlayer(scene);
    co_return;
}

} // namespace Tolvan
