/*
 * Switches controllers' nodes on and off, starting from the default group and then following the
 * modifiers that the controllers model announces. Applying a modifier pushes its group states
 * straight onto the nodes and records it. Disabling one removes the record and works out the state
 * of each controller it names afresh from what is still applied. Both paths end in Switch, which
 * sets the node's active flag.
 */
#include "game/framework/controllers/controllers_system.h"

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "game/framework/controllers/controllers_model.h"
#include "game/framework/models_holder.h"

#include <algorithm>

namespace Tolvan {

void ControllersSystem::Created() {
    if (!BecomeInstance()) Destroy();
}

void ControllersSystem::Enabled() {
    ApplyGroup(defaultControllers, ControllersGroupState::Enabled);
    initialized = true;
    OnInitialized.Raise();
    subscriptions.Add(Models().controllersModel->OnApplyModifier, this, &ControllersSystem::ApplyModifier);
    subscriptions.Add(Models().controllersModel->OnDisableModifier, this, &ControllersSystem::DisableModifier);
}

ControllerBase* ControllersSystem::GetController(ControllerID id) const {
    if (const auto entry = controllers.find(id); entry != controllers.end()) return entry->second.Get();
    Log::Error("There is no controller {} in controllers dictionary", EnumName(id));
    return nullptr;
}

const ControllersModifier* ControllersSystem::GetModifier(ModifierID id) const {
    const ControllersModifier* modifier = modifiersProvider[id];
    if (!modifier) Log::Error("There is no modifier in provider: {}", EnumName(id));
    return modifier;
}

void ControllersSystem::ApplyModifier(ModifierID id) {
    const ControllersModifier* modifier = GetModifier(id);
    if (!modifier) return;
    // The whole list is checked before a node is touched, so a refused modifier changes nothing
    // and leaves no record.
    for (const ModifierID appliedId : appliedModifiers) {
        if (const auto* applied = modifiersProvider[appliedId]; applied && applied->ConflictsWith(*modifier)) {
            Log::Error("Can't apply modifier {}. There is conflict with applied modifiers", EnumName(id));
            return;
        }
    }
    for (const auto& [group, state] : modifier->groupsData) ApplyGroup(group, state);
    appliedModifiers.push_back(id);
}

void ControllersSystem::DisableModifier(ModifierID id) {
    const auto place = std::ranges::find(appliedModifiers, id);
    // A modifier that was refused or is not applied has nothing to undo.
    if (place == appliedModifiers.end()) return;
    const ControllersModifier* modifier = GetModifier(id);
    if (!modifier) return;
    // Must come before StateDueTo, which would still count this entry. One entry goes, so a
    // modifier applied twice and disabled once keeps its effect.
    appliedModifiers.erase(place);
    for (const ModifierData& pair : modifier->groupsData)
        for (const ControllerID controller : pair.controllersGroup.controllerIDs)
            Switch(controller, StateDueTo(controller));
}

void ControllersSystem::ApplyGroup(const ControllersGroup& group, ControllersGroupState state) const {
    for (const ControllerID id : group.controllerIDs) Switch(id, state);
}

void ControllersSystem::Switch(ControllerID id, ControllersGroupState state) const {
    // An id missing from the dictionary is logged and passed over, and the rest of its group is
    // still switched.
    if (const ControllerBase* controller = GetController(id))
        controller->GetNode().SetActive(state == ControllersGroupState::Enabled);
}

// The first applied group that holds the id decides. ApplyModifier turns away conflicting
// modifiers, so a later one that names the id agrees. With none left, a default controller that a
// modifier had switched off comes back on, and one outside the default group goes off.
ControllersGroupState ControllersSystem::StateDueTo(ControllerID id) const {
    for (const ModifierID appliedId : appliedModifiers)
        if (const ControllersModifier* applied = modifiersProvider[appliedId])
            for (const auto& [group, state] : applied->groupsData)
                if (group.Contains(id)) return state;
    return defaultControllers.Contains(id) ? ControllersGroupState::Enabled : ControllersGroupState::Disabled;
}

} // namespace Tolvan
