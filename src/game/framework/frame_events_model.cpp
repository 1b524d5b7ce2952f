/*
 * Passes the engine's focus, background and quit events on to this component's own events, with
 * their values unchanged, from its creation onwards.
 */
#include "game/framework/frame_events_model.h"

#include "engine/core/engine.h"

namespace Tolvan {

void FrameEventsModel::Created() {
    Engine& engine = Engine::Instance();
    engine.OnFocusChanged.Add(this, [this](bool focused) { OnFocusChanged.Raise(focused); });
    engine.OnBackgroundChanged.Add(this, [this](bool paused) { OnPausedBySystemChanged.Raise(paused); });
    engine.OnQuit.Add(this, [this] { OnQuitting.Raise(); });
}

} // namespace Tolvan
