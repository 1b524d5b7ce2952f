// The cursor over a bed or a sleeping bag: a press on it, or a tap on the touch pad, offers to sleep there.
#pragma once

#include "game/player/cursors/cursor_view_controllers.h"

namespace Tolvan {

using SleepCursorDataViewController = CursorData<InteractionObjectID::Sleep>;

class SleepCursorViewController final : public ActingCursorViewController<SleepCursorDataViewController> {
public:
    // Refused in red while the last sleep is too recent; otherwise the window of the bed that is aimed at.
    void Interact();

private:
    void Act() override { Interact(); }
};

} // namespace Tolvan
