// The engine's callbacks as events, for listeners that are not components.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace Tolvan {

class FrameEventsModel : public Component {
public:
    Event<> OnUpdate;
    Event<> OnFixedUpdate;
    Event<bool> OnFocusChanged;
    Event<bool> OnPausedBySystemChanged;
    Event<> OnQuitting;

private:
    void Created() override;
    void PhysicsStep() override { OnFixedUpdate.Raise(); }
    void Frame() override { OnUpdate.Raise(); }
};

} // namespace Tolvan
