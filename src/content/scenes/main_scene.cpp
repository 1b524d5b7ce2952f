#include "content/scenes/main_scene.h"

#include "content/scenes/main_scene_builder.h"
#include "content/screens/interface.h"
#include "content/shell/settings.h"
#include "content/sky/sky.h"
#include "content/sounds/interface_sounds.h"
#include "engine/render/camera.h"
#include "game/framework/controllers/controllers_model.h"
#include "game/framework/frame_events_model.h"
#include "game/framework/game_pause_model.h"
#include "game/framework/views/views_system.h"
#include "game/world/scenes/dungeon_saves.h"
#include "game/world/scenes/scene_transition_model.h"
#include "game/world/scenes/time_auto_save.h"

namespace Tolvan {
namespace {

constexpr Vec3 startingPoint{464.48f, 11.55f, 77.41f};

void AddFramework(MainSceneBuilder& scene) {
    scene.AddModel(&ModelsHolder::controllersModel, "ControllersModel");
    scene.AddModel(&ModelsHolder::frameEventsModel, "FrameEventsModel");
    scene.AddModel(&ModelsHolder::generalSoundsModel, "GeneralSoundsModel").sounds = InterfaceSounds();
    scene.AddModel(&ModelsHolder::gamePauseModel, "GamePauseModel");
    scene.AddModel(&ModelsHolder::sceneTransitionModel, "SceneTransitionModel");
    scene.AddModel(&ModelsHolder::dungeonSavesModel, "DungeonSavesModel");
    scene.world.AddChild("AutoSave").Add<TimeAutoSave>();
}

void AddPlayer(MainSceneBuilder& scene) {
    Node& player = scene.world.AddChild("Player");
    player.SetPosition(startingPoint);
    Node& eye = player.AddChild("Camera");
    eye.SetLocalPosition({0, 1.7f, 0});
    eye.Add<Camera>();
    scene.models.playerGO = player;
}

} // namespace

Routine BuildMainScene(SceneLoad& load) {
    MainSceneBuilder scene(load.Root());
    AddFramework(scene);
    AddSettings(scene);
    AddSky(scene);
    AddInterface(scene);
    AddPlayer(scene);
    co_return;
}

} // namespace Tolvan
