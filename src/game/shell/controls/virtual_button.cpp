/*
 * Merges touches and a key into one pressed state, which the player's controls can query under the
 * button's registered name. All changes pass through SetPressed, whose frame stamp lets GetButton
 * tell a fresh press or release from a lasting one.
 */
#include "game/shell/controls/virtual_button.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/framework/models_holder.h"

namespace Tolvan {

PlayerInput& ThePlayerInput() {
    return *Models().playerGO->Get<PlayerInput>();
}

bool MyVirtualButton::GetButton(ButtonAction action) const {
    if (action == ButtonAction::Held) return m_Pressed;
    return m_Frame == Time::FrameCount() && m_Pressed == (action == ButtonAction::Down);
}

void MyVirtualButton::Created() {
    playerInput = ThePlayerInput();
    if (m_ButtonName.empty())
        Log::Error("Error: The virtual button {} cannot have an empty input name.", GetNode().name);
    else
        playerInput->controls->Register(m_ButtonName, *this);
}

void MyVirtualButton::Frame() {
    const Input& input = Input::Instance();
    if (playerInput->IsKeyboardAndMouse() && input.WentDown(key)) {
        isHeldByKey = true;
        SetPressed(true);
    }
    // Also after the mode was left, or the button would stay down.
    if (!input.IsHeld(key) && std::exchange(isHeldByKey, false)) SetPressed(false);
}

void MyVirtualButton::SetPressed(bool value) {
    // Setting the same value again keeps the old stamp, so a key joining a finger makes no second
    // Down.
    if (std::exchange(m_Pressed, value) != value) m_Frame = Time::FrameCount();
}

} // namespace Tolvan
