// Where anything may ask for a modifier of the controllers to be applied or removed.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "game/framework/controllers/controller_id.h"

namespace Tolvan {

class ControllersModel : public Component {
public:
    void ApplyModifier(ModifierID id) const { OnApplyModifier.Raise(id); }
    void DisableModifier(ModifierID id) const { OnDisableModifier.Raise(id); }

    Event<ModifierID> OnApplyModifier;
    Event<ModifierID> OnDisableModifier;
};

} // namespace Tolvan
