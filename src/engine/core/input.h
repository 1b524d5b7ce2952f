// Fingers, keys and the mouse, as one frame sees them. The host or a test feeds them in between frames.
#pragma once

#include "engine/core/math.h"
#include "engine/core/service.h"

#include <bitset>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tolvan {

using FingerId = std::int64_t;

// A cancelled touch ends without meaning anything: it makes no click.
enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct Touch {
    FingerId finger;
    TouchPhase phase;
    // In pixels from the lower left.
    Vec2 position;
};

enum class Key { None, W, A, S, D, Up, Left, Down, Right, Space, LeftShift, F, F1, Backspace, Enter, Count };

class Input : public Service<Input> {
public:
    // However quick a tap or a keystroke is, its beginning and its end fall in different frames, so that whatever looks
    // once a frame sees both.
    void Feed(Touch touch) { queuedTouches.push_back(touch); }
    void Feed(Key key, bool down) { queuedKeys.push_back({key, down}); }
    void FeedText(std::string_view text) { queued.text += text; }
    void FeedWheel(float notches) { queued.wheel += notches; }
    void FeedMouseMotion(Vec2 counts) { queued.mouseMotion += counts; }

    // What the fingers did since the last frame, in order.
    std::span<const Touch> Touches() const { return touches; }

    bool IsHeld(Key key) const { return held[Index(key)]; }
    bool WentDown(Key key) const { return changed[Index(key)] && IsHeld(key); }
    bool WentUp(Key key) const { return changed[Index(key)] && !IsHeld(key); }

    // Text comes only while it is asked for in every frame. At other times an input method would swallow the keys.
    void AskForText() { textWanted = true; }
    bool IsTextWanted() const { return textWanted; }
    std::string_view TypedText() const { return current.text; }

    // Away from the user is positive. It scrolls what lies at the mouse's position.
    float Wheel() const { return current.wheel; }
    Vec2 MousePosition() const { return mousePosition; }
    void SetMousePosition(Vec2 pixels) { mousePosition = pixels; }

    // "Horizontal" and "Vertical" are the arrows and WASD, from -1 to 1. "Mouse X" and "Mouse Y" are how far the
    // captured mouse has moved since the last physics step, which is how a touch pad counts too. Any other name is 0.
    float Axis(std::string_view name) const;

    // While it is, the cursor is hidden, the mouse feeds its axes, and a click is a tap at the centre of the screen.
    bool IsCursorCaptured() const { return cursorCaptured; }
    void SetCursorCaptured(bool value) { cursorCaptured = value; }

private:
    friend class Engine;

    struct KeyChange {
        Key key;
        bool down;
    };

    struct Sums {
        std::string text;
        float wheel = 0;
        Vec2 mouseMotion{0};
    };

    using Keys = std::bitset<static_cast<std::size_t>(Key::Count)>;

    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }

    void BeginFrame();
    void EndPhysicsStep() { current.mouseMotion = Vec2{0}; }
    void TakeTouches();
    void TakeKeys();

    std::vector<Touch> queuedTouches;
    std::vector<KeyChange> queuedKeys;
    Sums queued;

    std::vector<Touch> touches;
    Keys held;
    Keys changed;
    Sums current;
    Vec2 mousePosition{0};
    bool cursorCaptured = false;
    bool textWanted = false;
};

} // namespace Tolvan
