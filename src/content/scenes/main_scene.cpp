#include "content/scenes/main_scene.h"

#include "content/sounds/interface_sounds.h"
#include "engine/core/enum_names.h"
#include "game/framework/controllers/controllers_model.h"
#include "game/framework/controllers/controllers_system.h"
#include "game/framework/frame_events_model.h"
#include "game/framework/game_pause_model.h"
#include "game/framework/models_holder.h"
#include "game/framework/views/views_system.h"
#include "game/world/scenes/scene_transition_model.h"
#include "game/world/scenes/time_auto_save.h"

namespace Tolvan {
namespace {

constexpr Vec3 startingPoint{464.48f, 11.55f, 77.41f};

constexpr std::array layersBackToFront{
    LayerID::First,      LayerID::Base,  LayerID::ButtonsSafeArea, LayerID::Window,
    LayerID::OverWindow, LayerID::Popup, LayerID::OverPopup,
};

ModelsHolder& AddModels(Node& root) {
    Node& home = root.AddChild("Models");
    // A model's node is named after its class. For a saver that name is its key in saved games, and must never change.
    const auto add = [&home]<class Model>(Ref<Model>& field, std::string name) -> Model& {
        field = home.AddChild(std::move(name)).Add<Model>();
        return *field;
    };

    auto& models = home.Add<ModelsHolder>();
    add(models.controllersModel, "ControllersModel");
    add(models.frameEventsModel, "FrameEventsModel");
    add(models.generalSoundsModel, "GeneralSoundsModel").sounds = InterfaceSounds();
    add(models.gamePauseModel, "GamePauseModel");
    add(models.sceneTransitionModel, "SceneTransitionModel");
    return models;
}

void AddInterface(Node& root) {
    Node& home = root.AddChild("Interface");
    auto& views = home.Add<ViewsSystem>();
    views.viewsPoolTransform = home.AddInactiveChild("Pool");
    for (const LayerID layer : layersBackToFront) views.layers[layer] = home.AddChild(EnumName(layer));
}

Node& AddPlayer(Node& root) {
    Node& player = root.AddChild("Player");
    player.SetPosition(startingPoint);
    return player;
}

} // namespace

Routine BuildMainScene(SceneLoad& load) {
    Node& root = load.Root();
    ModelsHolder& models = AddModels(root);
    AddInterface(root);
    models.playerGO = AddPlayer(root);
    root.AddChild("AutoSave").Add<TimeAutoSave>();
    // Last, because the controllers that it switches on use all of the above at once.
    root.AddChild("Controllers").Add<ControllersSystem>();
    co_return;
}

} // namespace Tolvan
