// Finds the controls of the real HUD, for a finger to press.
#pragma once

#include "game/shell/controls/controll_buttons_view.h"
#include "game/shell/controls/virtual_axes.h"
#include "support/screen_test.h"

namespace Tolvan::Hud {

inline ControllButtonsView& Controls() {
    return ShownView<ControllButtonsView>(ViewConfigID::ControllButtons);
}

inline MyVirtualJoystick& Joystick() {
    return *Controls().GetNode().FindBelow<MyVirtualJoystick>();
}

// "Fire1", "Jump" or "Run".
inline MyVirtualButton& ButtonFor(std::string_view input) {
    for (const Ref<MyVirtualButton>& button : Controls().GetNode().FindAllBelow<MyVirtualButton>())
        if (button->m_ButtonName == input) return *button;
    Fail("the HUD has no such button");
}

// A place that belongs to the touch pad.
inline ScreenPoint Pad() {
    return ScreenPoint::AtFraction({0.6f, 0.55f});
}

} // namespace Tolvan::Hud
