// The reach of the hand, and the tap on the touch pad that asks the shown cursor to do its job.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace Tolvan {

class InteractionCursorsModel final : public Component {
public:
    // In metres: how near something must be to be used by hand.
    float interactionDistance = 3;

    float InteractionDistance() const { return interactionDistance; }

    void InteractionTap() { OnInteractionTap.Raise(); }

    Event<> OnInteractionTap;
};

} // namespace Tolvan
