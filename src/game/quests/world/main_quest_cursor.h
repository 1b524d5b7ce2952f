// The cursor over a thing that the story asks the player to use: a press on it, or a tap on the touch pad, uses it.
#pragma once

#include "game/player/cursors/cursor_view_controllers.h"

namespace Tolvan {

using MainQuestInteractableCursorDataViewController = CursorData<InteractionObjectID::MainQuest>;

class MainQuestInteractableCursorViewController final
    : public ActingCursorViewController<MainQuestInteractableCursorDataViewController> {
public:
    // Nothing happens on a thing that the story does not use.
    void Interact();

private:
    void Act() override { Interact(); }
};

} // namespace Tolvan
