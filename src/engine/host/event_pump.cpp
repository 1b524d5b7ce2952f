/*
 * Once a frame, Pump brings SDL's cursor and text modes into line with what Input asks for, drains
 * the event queue through Handle, and then publishes the window's size. Touches and the left mouse
 * button end up in the same stream of fingers. PressMouse, MoveMouse and LiftMouse share
 * mouseIsDown and mouseFingerPosition, so that each press fed as Began is closed by one Ended or
 * Cancelled. Positions leave here in pixels with y counted upwards, while SDL counts it downwards.
 */
#include "engine/host/event_pump.h"

#include "engine/core/engine.h"
#include "engine/host/window.h"

#include <SDL.h>

namespace Tolvan {
namespace {

constexpr FingerId mouseFinger = -1;

// By position, so that WASD lies under the same fingers on any keyboard.
Key KeyAt(SDL_Scancode code) {
    switch (code) {
    case SDL_SCANCODE_W: return Key::W;
    case SDL_SCANCODE_A: return Key::A;
    case SDL_SCANCODE_S: return Key::S;
    case SDL_SCANCODE_D: return Key::D;
    case SDL_SCANCODE_UP: return Key::Up;
    case SDL_SCANCODE_LEFT: return Key::Left;
    case SDL_SCANCODE_DOWN: return Key::Down;
    case SDL_SCANCODE_RIGHT: return Key::Right;
    case SDL_SCANCODE_SPACE: return Key::Space;
    case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
    case SDL_SCANCODE_F: return Key::F;
    case SDL_SCANCODE_F1: return Key::F1;
    case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return Key::Enter;
    default: return Key::None;
    }
}

void FeedFinger(const SDL_TouchFingerEvent& event, TouchPhase phase) {
    // A laptop's track pad reports fingers too, and is already the mouse.
    if (SDL_GetTouchDeviceType(event.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL gives touches as fractions of the window, from its top. On a 1920 by 1080 screen, (0.25,
    // 0.25) becomes pixel (480, 810).
    Input::Instance().Feed({event.fingerId, phase, Vec2{event.x, 1 - event.y} * Vec2(Screen::Instance().Size())});
}

void FollowWishForText() {
    const bool wanted = Input::Instance().IsTextWanted();
    // Compared with SDL's own state and not with a copy kept here, so that text input which SDL
    // switched on by itself is switched off too.
    if (wanted != (SDL_IsTextInputActive() == SDL_TRUE)) wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

} // namespace

void EventPump::Pump() {
    // Comes before the events, because MoveMouse and PixelAt read cursorIsCaptured to decide what
    // a mouse event means.
    FollowCursorCapture();
    FollowWishForText();
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    // Read after the queue is drained, so that a resize among these events already counts for the
    // coming frame.
    Screen::Instance().SetSize(window.PixelSize());
}

void EventPump::Handle(const SDL_Event& event) {
    Input& input = Input::Instance();
    switch (event.type) {
    case SDL_QUIT: closed = true; break;
    case SDL_WINDOWEVENT: Handle(event.window); break;
    case SDL_FINGERDOWN: FeedFinger(event.tfinger, TouchPhase::Began); break;
    case SDL_FINGERMOTION: FeedFinger(event.tfinger, TouchPhase::Moved); break;
    case SDL_FINGERUP: FeedFinger(event.tfinger, TouchPhase::Ended); break;
    case SDL_MOUSEMOTION: MoveMouse({event.motion.x, event.motion.y}, {event.motion.xrel, event.motion.yrel}); break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) PressMouse({event.button.x, event.button.y});
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) LiftMouse(TouchPhase::Ended);
        break;
    case SDL_MOUSEWHEEL: input.FeedWheel(event.wheel.preciseY); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // SDL repeats SDL_KEYDOWN while a key is held, so Input may hear several times that a key
        // is down before it hears of its release.
        if (const Key key = KeyAt(event.key.keysym.scancode); key != Key::None)
            input.Feed(key, event.type == SDL_KEYDOWN);
        break;
    case SDL_TEXTINPUT: input.FeedText(event.text.text); break;
    default: break;
    }
}

void EventPump::Handle(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: Engine::Instance().SetFocused(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // The button may be let go over another window, and that release would not arrive here.
        LiftMouse(TouchPhase::Cancelled);
        Engine::Instance().SetFocused(false);
        break;
    case SDL_WINDOWEVENT_MINIMIZED: hidden = true; break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: hidden = false; break;
    default: break;
    }
    Engine::Instance().SetInBackground(hidden);
}

void EventPump::MoveMouse(glm::ivec2 point, glm::ivec2 motion) {
    Input& input = Input::Instance();
    input.SetMousePosition(PixelAt(point));
    // A captured cursor has no place of its own: PixelAt gives the middle of the window, and only
    // the motion counts, with y turned upwards.
    if (cursorIsCaptured) {
        input.FeedMouseMotion({motion.x, -motion.y});
    } else if (mouseIsDown) {
        mouseFingerPosition = PixelAt(point);
        input.Feed({mouseFinger, TouchPhase::Moved, mouseFingerPosition});
    }
}

void EventPump::PressMouse(glm::ivec2 point) {
    // Ends a press whose release never came, so that Began does not follow Began. It has to
    // precede the new position, as the cancelled finger is fed with the old one.
    LiftMouse(TouchPhase::Cancelled);
    mouseIsDown = true;
    mouseFingerPosition = PixelAt(point);
    Input::Instance().Feed({mouseFinger, TouchPhase::Began, mouseFingerPosition});
}

void EventPump::LiftMouse(TouchPhase phase) {
    // Clearing the flag in the same step makes a second lift do nothing, such as the button's
    // release after lost focus has cancelled the press.
    if (std::exchange(mouseIsDown, false)) Input::Instance().Feed({mouseFinger, phase, mouseFingerPosition});
}

void EventPump::FollowCursorCapture() {
    const bool wanted = Input::Instance().IsCursorCaptured();
    if (std::exchange(cursorIsCaptured, wanted) == wanted) return;
    // While captured, MoveMouse no longer moves the finger, so a press is not carried across the
    // change in either direction.
    LiftMouse(TouchPhase::Cancelled);
    SDL_SetRelativeMouseMode(wanted ? SDL_TRUE : SDL_FALSE);
}

Vec2 EventPump::PixelAt(glm::ivec2 point) const {
    // The half aims at the middle of a point. With 960 by 540 points on 1920 by 1080 pixels, point
    // (0, 0) becomes pixel (1, 1079).
    const Vec2 fraction = cursorIsCaptured ? Vec2{0.5f} : (Vec2(point) + 0.5f) / Vec2(window.PointSize());
    return Vec2{fraction.x, 1 - fraction.y} * Vec2(window.PixelSize());
}

} // namespace Tolvan
