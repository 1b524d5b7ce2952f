/*
 * Decides whether two modifiers may not hold together, by comparing the states that they give to
 * the controllers they share.
 */
#include "game/framework/controllers/controllers_modifier.h"

#include <algorithm>

namespace Tolvan {

bool ControllersGroup::Contains(ControllerID id) const {
    return std::ranges::find(controllerIDs, id) != controllerIDs.end();
}

// One shared controller with differing states is enough. Equal states or separate groups do not
// conflict.
bool ControllersModifier::ConflictsWith(const ControllersModifier& other) const {
    for (const ModifierData& ours : groupsData)
        for (const ModifierData& theirs : other.groupsData)
            for (const ControllerID id : ours.controllersGroup.controllerIDs)
                if (ours.state != theirs.state && theirs.controllersGroup.Contains(id)) return true;
    return false;
}

} // namespace Tolvan
