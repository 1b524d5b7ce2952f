/*
 * Turns touches into axis values, with keyboard and mouse as the other source. Both controls
 * gather the finger's movement in deltaPosition while they are held, and Created registers them
 * with the player's controls.
 */
#include "game/shell/controls/virtual_axes.h"

#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "game/framework/models_holder.h"
#include "game/shell/controls/virtual_button.h"
#include "game/shell/settings/controlls_model.h"

#include <algorithm>
#include <cmath>

namespace Tolvan {

float MyVirtualJoystick::GetAxis(std::string_view name) const {
    // Keys win over the stick whenever they give anything but 0.
    if (const float keys = Input::Instance().Axis(name); keys != 0) return keys;
    const float delta = DeltaAlong(name);
    // With a radius of 100, a delta of 50 gives 0.5 and one of 150 is cut to 1. The dead zone is
    // measured in the same units as the delta, before the division.
    return std::abs(delta) > m_DeadzoneRadius ? std::clamp(delta / m_Radius, -1.0f, 1.0f) : 0;
}

void MyVirtualJoystick::Created() {
    // Returning before RegisterWith keeps a stick without its transform out of the player's
    // controls; the drag methods use that transform unchecked.
    if (!m_Joystick) {
        Log::Error("Error: A joystick transform must be specified.");
        SetEnabled(false);
        return;
    }
    m_JoystickStartPosition = m_Joystick->AnchoredPosition();
    RegisterWith(*ThePlayerInput().controls);
}

void MyVirtualJoystick::BeginDrag(const Pointer& pointer) {
    if (!IsHeldBy(pointer)) return;
    // Starts from the finger's place in the click zone, not from zero; Drag then adds to it.
    deltaPosition = m_clickZone->ToLocal(pointer.position);
    m_Joystick->tone = Tone::Pressed;
    ShowKnob();
}

void MyVirtualJoystick::Drag(const Pointer& pointer) {
    if (!IsHeldBy(pointer)) return;
    deltaPosition += pointer.delta / Canvas::Scale();
    ShowKnob();
}

void MyVirtualJoystick::Releasing() {
    m_Joystick->tone = Tone::Normal;
    m_Joystick->SetAnchoredPosition(m_JoystickStartPosition);
}

void MyVirtualJoystick::ShowKnob() const {
    // Shortens the knob's path but not deltaPosition: at radius 100 a length of 200 gives a factor
    // of 0.5, and a length of 50 gives 1.
    const float shortening = m_Radius / std::max(glm::length(deltaPosition), m_Radius);
    m_Joystick->SetAnchoredPosition(m_JoystickStartPosition + deltaPosition * shortening);
}

// Unlike the stick's, this value is neither clamped nor cut by a dead zone; mouse and touch have
// separate sensitivities.
float MyVirtualTouchpad::GetAxis(std::string_view name) const {
    if (playerInput->IsKeyboardAndMouse()) return Input::Instance().Axis(name) * mouseSensitivity;
    return DeltaAlong(name) * Models().ControllsModel->Sensitivity();
}

void MyVirtualTouchpad::Created() {
    playerInput = ThePlayerInput();
    RegisterWith(*playerInput->controls);
}

void MyVirtualTouchpad::Frame() {
    if (Input::Instance().WentDown(Key::F1)) playerInput->SetKeyboardAndMouse(!playerInput->IsKeyboardAndMouse());
}

void MyVirtualTouchpad::Drag(const Pointer& pointer) {
    if (IsHeldBy(pointer)) deltaPosition += pointer.delta / Canvas::Scale();
}

void MyVirtualTouchpad::Releasing() {
    // The last steps of a quick swipe arrive in the same frame as its end.
    if (playerInput && playerInput->IsLive()) playerInput->FinishLook();
}

} // namespace Tolvan
