// The frame of the main scene, which each topic fills with its own models and controllers.
#pragma once

#include "engine/core/enum_names.h"
#include "engine/core/node.h"
#include "game/framework/controllers/controllers_system.h"
#include "game/framework/models_holder.h"

namespace Tolvan {

class MainSceneBuilder {
public:
    explicit MainSceneBuilder(Node& root)
        : models(root.AddChild("Models").Add<ModelsHolder>()),
          world(root.AddChild("World")),
          interface(root.AddChild("Interface")),
          // Last, because the controllers that it switches on use all of the above at once.
          controllers(root.AddChild("Controllers").Add<ControllersSystem>()) {}

    ModelsHolder& models;
    // For what stays whichever content scene is loaded: the player, the sky.
    Node& world;
    Node& interface;

    // The name is that of its class. For a saver it is the key in saved games, and must never change.
    template <class Model>
    Model& AddModel(Ref<Model> ModelsHolder::* field, std::string name) {
        auto& model = models.GetNode().AddChild(std::move(name)).Add<Model>();
        models.*field = model;
        return model;
    }

    // In the default group, which is switched on in the order of these calls.
    template <class Controller>
    Controller& AddController(ControllerID id) {
        auto& controller = controllers.GetNode().AddInactiveChild(EnumName(id)).template Add<Controller>();
        controllers.controllers[id] = controller;
        controllers.defaultControllers.controllerIDs.push_back(id);
        return controller;
    }

private:
    ControllersSystem& controllers;
};

} // namespace Tolvan
