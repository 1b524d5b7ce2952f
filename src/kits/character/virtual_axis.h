// The base of a control that feeds two axes from how far a finger has been dragged on it.
#pragma once

#include "engine/ui/pointer_handlers.h"
#include "kits/character/virtual_controls.h"

namespace Tolvan {

class VirtualAxis : public VirtualControl, public IPressHandler, public IDragHandler {
public:
    std::string horizontalName;
    std::string verticalName;

    bool GetButton(ButtonAction action) const final { return action == ButtonAction::Held && IsPressed(); }

    // It is pressed from the first finger's touch until the last one lifts.
    void PointerDown(const Pointer& pointer) final;
    void PointerUp(const Pointer& pointer) final;
    bool HasDragThreshold() const final { return false; }

protected:
    // Any more are ignored.
    explicit VirtualAxis(std::size_t fingersAtOnce) : mostFingers(fingersAtOnce) {}

    void RegisterWith(VirtualControlsManager& manager);

    bool IsPressed() const { return !fingers.empty(); }
    bool IsHeldBy(const Pointer& pointer) const;

    // 0 while it is not pressed.
    float DeltaAlong(std::string_view name) const { return name == horizontalName ? deltaPosition.x : deltaPosition.y; }

    // In canvas units.
    Vec2 deltaPosition{0};

private:
    void Disabled() final { Release(); }

    // Just before it forgets the drag.
    virtual void Releasing() = 0;

    void Release();

    std::size_t mostFingers;
    std::vector<FingerId> fingers;
};

} // namespace Tolvan
