// The touch pad's own button: a short tap on the pad uses what is aimed at, or else strikes for a moment. A touch
// that drags is a look around, and no tap.
#pragma once

#include "engine/core/routine.h"
#include "engine/ui/pointer_handlers.h"
#include "kits/character/player_input.h"

#include <limits>

namespace Tolvan {

class MyVirtualTouchpadAttack final : public VirtualControl, public IPressHandler, public IDragHandler {
public:
    std::string m_ButtonName;
    // The screen tap's own name as well, for what waits for a tap and not for a strike.
    std::string m_TapName;
    // In seconds: the longest touch that is a tap, and how long its strike is held.
    float m_maxTapTime = 0.4f;
    // In squared pixels: the most that one step of a tap may move.
    float m_maxDragDistanceSqr = 100;

    bool GetButton(ButtonAction action) const override;

private:
    void Created() override;
    void Disabled() override;
    void PointerDown(const Pointer& pointer) override;
    void PointerUp(const Pointer& pointer) override;
    void Drag(const Pointer& pointer) override;
    bool HasDragThreshold() const override { return false; }

    void Tap();
    void Release();
    Routine ReleaseAfterTap();

    Ref<PlayerInput> playerInput;
    bool m_Pressed = false;
    // Of the last press or release.
    std::int64_t m_Frame = -1;
    // In real time; forgotten once the touch drags.
    double m_pointerDownTime = -std::numeric_limits<double>::infinity();
    RoutineHandle releaseRoutine;
};

} // namespace Tolvan
