/*
 * Sets up the interface of the main scene: a canvas with a container for each layer, the views
 * system that is given those containers, and the message model and controllers. The array of
 * layers governs both the order in which containers are made and their sorting orders, so the two
 * cannot disagree.
 */
#include "content/screens/interface.h"

#include "content/scenes/main_scene_builder.h"
#include "content/screens/view_templates.h"
#include "engine/ui/canvas.h"
#include "game/player/hints/tool_hints.h"
#include "game/player/hud/player_damaged_view.h"
#include "game/player/hud/player_indicators_view.h"
#include "game/shell/controls/controll_buttons_view.h"
#include "game/shell/messages/message_feed.h"

#include <algorithm>

namespace Tolvan {
namespace {

// The place in this array decides what lies over what, not the value of the enum. A layer missing
// here gets no container and does not pass the check in SortingOrderOf.
constexpr std::array layersBackToFront{
    LayerID::First,      LayerID::Base,  LayerID::ButtonsSafeArea, LayerID::Window,
    LayerID::OverWindow, LayerID::Popup, LayerID::OverPopup,
};

// Leaves room for lifting an element over its own layer, and still under the next.
constexpr int ordersPerLayer = 10;

void AddViewsSystem(Node& home) {
    const Element& canvas = AddCanvas(home);
    auto& views = home.Add<ViewsSystem>();
    views.viewsProvider = ViewTemplates();
    views.viewsPoolTransform = home.AddInactiveChild("Pool");
    for (const LayerID layer : layersBackToFront) {
        const Element& container = canvas.AddChild(EnumName(layer));
        container.Add<Canvas>(SortingOrderOf(layer));
        views.layers[layer] = container.GetNode();
    }
}

} // namespace

int SortingOrderOf(LayerID layer) {
    const auto place = std::ranges::find(layersBackToFront, layer);
    Require(place != layersBackToFront.end(), "no such layer");
    // Counting from 1 keeps the lowest layer above order 0: First gets 10, Window 40 and OverPopup
    // 70. An element lifted by up to 9 stays under the next layer.
    return static_cast<int>(place - layersBackToFront.begin() + 1) * ordersPerLayer;
}

void AddInterface(MainSceneBuilder& scene) {
    AddViewsSystem(scene.interface);
    scene.AddModel(&ModelsHolder::messageViewModel, "MessageViewModel");
    scene.AddController<ControllButtonsController>(ControllerID::ControllButtons);
    scene.AddController<ShowPlayerIndicatorsController>(ControllerID::ShowPlayerIndicators);
    scene.AddController<ActivateMessageViewController>(ControllerID::ActivateMessageView);
    scene.AddController<ActivatePlayerDamagedViewController>(ControllerID::ActivatePlayerDamagedView);
    scene.AddController<ActivateToolHintViewController>(ControllerID::ActivateToolHintView);
}

} // namespace Tolvan
