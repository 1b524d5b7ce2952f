// Plays by touch, through the same door as the host. Every move is followed by a frame in which the game sees it.
#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/ui.h"
#include "support/engine_test.h"

namespace Tolvan {

// A place on the screen: a pixel, or the middle of the element that a component or node has.
struct ScreenPoint {
    ScreenPoint(Vec2 at) : pixel(at) {}
    ScreenPoint(const Node& node) : pixel(node.Get<Element>()->ScreenRect().Center()) {}
    ScreenPoint(const Component& component) : ScreenPoint(component.GetNode()) {}

    static ScreenPoint AtFraction(Vec2 fraction) { return fraction * Vec2(Screen::Instance().Size()); }

    Vec2 pixel;
};

// Any number may be down at once.
class Finger {
public:
    explicit Finger(double secondsPerFrame = Time::physicsStepSeconds) : frameSeconds(secondsPerFrame) {}

    Finger& Press(ScreenPoint point) { return Do(TouchPhase::Began, point.pixel); }
    Finger& Lift() { return Do(TouchPhase::Ended, position); }
    Finger& Cancel() { return Do(TouchPhase::Cancelled, position); }

    // In equal steps, one a frame.
    Finger& MoveTo(ScreenPoint point, int frames = 1) {
        const Vec2 from = position;
        for (int step = 1; step <= frames; ++step)
            Do(TouchPhase::Moved, glm::mix(from, point.pixel, static_cast<float>(step) / static_cast<float>(frames)));
        return *this;
    }

    Finger& MoveBy(Vec2 canvasUnits, int frames = 1) {
        return MoveTo(position + canvasUnits * Canvas::Scale(), frames);
    }

private:
    Finger& Do(TouchPhase phase, Vec2 pixel) {
        position = pixel;
        Input::Instance().Feed({id, phase, pixel});
        Engine::Instance().RunFrame(frameSeconds);
        return *this;
    }

    static inline FingerId lastId = 0;

    FingerId id = ++lastId;
    double frameSeconds;
    Vec2 position{0};
};

inline void Tap(ScreenPoint point) {
    Finger().Press(point).Lift();
}

// Whether a finger there would reach that node, or something inside it, first.
inline bool TouchGoesTo(ScreenPoint point, const Node& node) {
    const Element* touched = Ui::Instance().ElementAt(point.pixel);
    for (const Node* at = touched ? &touched->GetNode() : nullptr; at; at = at->Parent())
        if (at == &node) return true;
    return false;
}

} // namespace Tolvan
