// Passes the presses and drags that reach its node on to the handlers of another.
#pragma once

#include "engine/ui/pointer_handlers.h"

namespace Tolvan {

class DragEventsMediator final : public Component, public Cloneable, public IPressHandler, public IDragHandler {
public:
    Ref<Node> eventsTarget;
    // On a button, so that the wobble of a tap is not passed on.
    bool hasDragThreshold = true;

private:
    void PointerDown(const Pointer& pointer) override { Forward(&IPressHandler::PointerDown, pointer); }
    void PointerUp(const Pointer& pointer) override { Forward(&IPressHandler::PointerUp, pointer); }
    void Drag(const Pointer& pointer) override { Forward(&IDragHandler::Drag, pointer); }
    bool HasDragThreshold() const override { return hasDragThreshold; }

    template <class Handler>
    void Forward(void (Handler::*message)(const Pointer&), const Pointer& pointer) const {
        if (eventsTarget)
            ForEachHandler<Handler>(*eventsTarget, [&](Handler& handler) { (handler.*message)(pointer); });
    }
};

} // namespace Tolvan
