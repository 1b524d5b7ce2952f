/*
 * Tells a tap from a longer or dragging touch by the time of the press, and acts when the finger
 * lifts. A tap goes to the shown cursor or becomes a button press, which a routine ends after a
 * moment. Readers poll GetButton, which answers from m_Pressed and the frame stamped in m_Frame.
 */
#include "game/player/cursors/touchpad_attack.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "game/framework/models_holder.h"
#include "game/player/aim/interaction_object.h"
#include "game/player/aim/raycast_model.h"
#include "game/player/cursors/interaction_cursors_model.h"
#include "game/shell/controls/virtual_button.h"

namespace Tolvan {

bool MyVirtualTouchpadAttack::GetButton(ButtonAction action) const {
    if (action == ButtonAction::Held) return m_Pressed;
    // Down and Up hold just for the stamped frame, and m_Pressed tells which of the two it was.
    return m_Frame == Time::FrameCount() && m_Pressed == (action == ButtonAction::Down);
}

void MyVirtualTouchpadAttack::Created() {
    playerInput = ThePlayerInput();
    if (m_ButtonName.empty())
        Log::Error("Error: The virtual button {} cannot have an empty input name.", GetNode().name);
    else
        playerInput->controls->Register(m_ButtonName, *this);
    if (!m_TapName.empty()) playerInput->controls->Register(m_TapName, *this);
}

// A strike must not outlive the pad, as when the HUD is hidden in the middle of one.
void MyVirtualTouchpadAttack::Disabled() {
    if (m_Pressed) Release();
}

void MyVirtualTouchpadAttack::PointerDown(const Pointer&) {
    m_pointerDownTime = Time::RealNow();
    // A new touch during a strike takes over from the timed release, so the strike lasts until
    // that finger lifts.
    if (m_Pressed) releaseRoutine.Stop();
}

void MyVirtualTouchpadAttack::Drag(const Pointer& pointer) {
    // A step of (6, 8) pixels gives 100 and is still a tap; (7, 8) gives 113 and is not. Minus
    // infinity makes the touch endlessly long, so PointerUp rejects it.
    if (glm::dot(pointer.delta, pointer.delta) > m_maxDragDistanceSqr)
        m_pointerDownTime = -std::numeric_limits<double>::infinity();
}

// A touch that the system took away was never lifted, so it is no tap.
void MyVirtualTouchpadAttack::PointerUp(const Pointer& pointer) {
    if (m_Pressed) {
        Release();
        return;
    }
    if (!pointer.cancelled && Time::RealNow() - m_pointerDownTime <= m_maxTapTime) Tap();
}

void MyVirtualTouchpadAttack::Tap() {
    m_Frame = Time::FrameCount();
    const RaycastModel& aim = *Models().raycastModel;
    const Collider* hit = aim.HitCollider();
    if (hit && hit->GetNode().Get<InteractionObject>())
        Models().interactionCursorsModel->InteractionTap();
    else if (!hit || hit->Tag() != aim.BuildingTag())
        m_Pressed = true;
    // A release still waiting from an earlier tap would cut this strike short.
    releaseRoutine.Stop();
    releaseRoutine = StartRoutine(ReleaseAfterTap());
}

void MyVirtualTouchpadAttack::Release() {
    m_Pressed = false;
    m_Frame = Time::FrameCount();
}

Routine MyVirtualTouchpadAttack::ReleaseAfterTap() {
    co_await Seconds(m_maxTapTime);
    // The strike may be over already, or never have begun, and releasing again would stamp a
    // second Up.
    if (m_Pressed) Release();
}

} // namespace Tolvan
