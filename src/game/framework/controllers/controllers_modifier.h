// Authored groups of controllers, and the modifiers that switch groups on or off together.
#pragma once

#include "game/framework/controllers/controller_id.h"
#include "game/framework/provider.h"

#include <vector>

namespace Tolvan {

enum class ControllersGroupState : std::int32_t { Enabled = 0, Disabled = 1 };

struct ControllersGroup {
    std::vector<ControllerID> controllerIDs;

    bool Contains(ControllerID id) const;
};

struct ModifierData {
    ControllersGroup controllersGroup;
    ControllersGroupState state = ControllersGroupState::Enabled;
};

struct ControllersModifier {
    std::vector<ModifierData> groupsData;

    // Whether one of the two switches on a controller that the other switches off.
    bool ConflictsWith(const ControllersModifier& other) const;
};

using ModifiersProvider = ProviderSOBase<ModifierID, ControllersModifier>;

} // namespace Tolvan
