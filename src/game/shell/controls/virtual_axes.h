// The joystick that the player moves with, and the touch pad that they look around with.
#pragma once

#include "engine/ui/element.h"
#include "kits/character/player_input.h"
#include "kits/character/virtual_axis.h"

namespace Tolvan {

class MyVirtualJoystick final : public VirtualAxis {
public:
    MyVirtualJoystick() : VirtualAxis(1) {}

    // The knob, and the element from whose pivot the first touch is measured.
    Ref<Element> m_Joystick;
    Ref<Element> m_clickZone;
    float m_Radius = 100;
    float m_DeadzoneRadius = 5;

    // The keyboard goes before it.
    float GetAxis(std::string_view name) const override;

private:
    void Created() override;
    void BeginDrag(const Pointer& pointer) override;
    void Drag(const Pointer& pointer) override;
    void Releasing() override;

    void ShowKnob() const;

    Vec2 m_JoystickStartPosition{0};
};

// Its axes are the drag since the last physics step.
class MyVirtualTouchpad final : public VirtualAxis {
public:
    // Its own finger, and those that slide off the buttons.
    MyVirtualTouchpad() : VirtualAxis(SIZE_MAX) {}

    float mouseSensitivity = 5;

    float GetAxis(std::string_view name) const override;

private:
    void Created() override;
    void PhysicsStep() override { deltaPosition = Vec2{0}; }
    void Frame() override;
    void Drag(const Pointer& pointer) override;
    void Releasing() override;

    Ref<PlayerInput> playerInput;
};

} // namespace Tolvan
