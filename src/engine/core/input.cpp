/*
 * Queues what is fed in and hands it out frame by frame. BeginFrame takes as many touches and key
 * changes as one frame may show, leaves the rest queued in order, and replaces the current sums
 * with the queued ones.
 */
#include "engine/core/input.h"

#include "engine/core/time.h"

#include <algorithm>
#include <utility>

namespace Tolvan {

float Input::Axis(std::string_view name) const {
    const auto either = [this](Key a, Key b) { return IsHeld(a) || IsHeld(b) ? 1.0f : 0.0f; };
    // Opposite keys held together cancel out to 0.
    if (name == "Horizontal") return either(Key::D, Key::Right) - either(Key::A, Key::Left);
    if (name == "Vertical") return either(Key::W, Key::Up) - either(Key::S, Key::Down);
    if (name == "Mouse X") return current.mouseMotion.x;
    if (name == "Mouse Y") return current.mouseMotion.y;
    return 0;
}

void Input::BeginFrame() {
    TakeTouches();
    TakeKeys();
    textWanted = false;
    // In a pause no physics step comes to use the motion up.
    queued.mouseMotion = Time::Scale() > 0 ? queued.mouseMotion + current.mouseMotion : Vec2{0};
    // Motion that no physics step has cleared was added to the queue just above, so it outlives
    // this replacement.
    current = std::exchange(queued, {});
}

void Input::TakeTouches() {
    touches.clear();
    for (const Touch& touch : queuedTouches) {
        const auto isSecondChange = [&touch](const Touch& earlier) {
            return earlier.finger == touch.finger && earlier.phase != TouchPhase::Moved;
        };
        // Stopping, rather than skipping this touch, keeps the order among all fingers. Began,
        // Moved, Ended gives two touches now and Ended in the next frame.
        if (touch.phase != TouchPhase::Moved && std::ranges::any_of(touches, isSecondChange)) break;
        touches.push_back(touch);
    }
    queuedTouches.erase(queuedTouches.begin(), queuedTouches.begin() + std::ssize(touches));
}

void Input::TakeKeys() {
    changed.reset();
    auto next = queuedKeys.begin();
    for (; next != queuedKeys.end() && !changed[Index(next->key)]; ++next) {
        // A repeated "down" for a held key is no change, so it does not hold up the queue. A
        // release after a press in the same frame waits.
        changed[Index(next->key)] = IsHeld(next->key) != next->down;
        held[Index(next->key)] = next->down;
    }
    queuedKeys.erase(queuedKeys.begin(), next);
}

} // namespace Tolvan
