// Decides which controllers run: those of the default group, except where an applied modifier says otherwise.
#pragma once

#include "engine/core/event.h"
#include "game/framework/controllers/controller_base.h"
#include "game/framework/controllers/controllers_modifier.h"
#include "game/framework/one_instance.h"

#include <map>

namespace Tolvan {

using ControllersDictionary = std::map<ControllerID, Ref<ControllerBase>>;

class ControllersSystem : public OneInstance<ControllersSystem> {
public:
    ControllersGroup defaultControllers;
    ModifiersProvider modifiersProvider;
    ControllersDictionary controllers;

    // None, with an error line, for one that the scene lacks.
    ControllerBase* GetController(ControllerID id) const;

    // Whether the default group has been applied.
    bool Initialized() const { return initialized; }
    Event<> OnInitialized;

private:
    void Created() override;
    void Enabled() override;
    void Disabled() override { subscriptions.Clear(); }

    void ApplyModifier(ModifierID id);
    void DisableModifier(ModifierID id);
    const ControllersModifier* GetModifier(ModifierID id) const;
    void ApplyGroup(const ControllersGroup& group, ControllersGroupState state) const;
    void Switch(ControllerID id, ControllersGroupState state) const;
    ControllersGroupState StateDueTo(ControllerID id) const;

    // Oldest first; one may stand here more than once.
    std::vector<ModifierID> appliedModifiers;
    Subscriptions subscriptions;
    bool initialized = false;
};

} // namespace Tolvan
