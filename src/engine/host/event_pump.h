// Hands what happens to the window on to the engine: fingers, the mouse as one more finger, keys, size and focus.
#pragma once

#include "engine/core/input.h"

union SDL_Event;
struct SDL_WindowEvent;

namespace Tolvan {

class Window;

class EventPump {
public:
    explicit EventPump(const Window& source) : window(source) {}

    void Pump();

    bool WasClosed() const { return closed; }
    bool IsHidden() const { return hidden; }

private:
    void Handle(const SDL_Event& event);
    void Handle(const SDL_WindowEvent& event);
    void MoveMouse(glm::ivec2 point, glm::ivec2 motion);
    void PressMouse(glm::ivec2 point);
    void LiftMouse(TouchPhase phase);
    void FollowCursorCapture();
    Vec2 PixelAt(glm::ivec2 point) const;

    const Window& window;
    Vec2 mouseFingerPosition{0};
    bool mouseIsDown = false;
    bool cursorIsCaptured = false;
    bool hidden = false;
    bool closed = false;
};

} // namespace Tolvan
