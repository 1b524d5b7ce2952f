/*
 * Keeps one offset along one axis and places the content by it. Drag adds up the finger's steps,
 * then Frame turns the sum into a velocity while a finger holds on, or lets Coast spend that
 * velocity once none does. MoveTo alone writes the offset and does not clamp, so callers that must
 * stay between the ends clamp first. The bar stores no position: it reads the view's progress and
 * writes it back.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui.h"

#include <algorithm>
#include <cmath>

namespace Tolvan {
namespace {

// Each is the rate of an exponential approach, per second.
constexpr float friction = 3;
constexpr float springBack = 14;
constexpr float velocityTracking = 25;

constexpr float restingSpeed = 8;
// Beyond an end, each stretch of this length halves how far the content follows the finger.
constexpr float stretchLength = 50;
constexpr float wheelNotch = 120;
constexpr float shortestHandle = 0.12f;

float Approach(float rate, float seconds) {
    return 1 - std::exp(-rate * seconds);
}

} // namespace

float ScrollView::Progress() const {
    return Range() > 0 ? std::clamp(offset / Range(), 0.0f, 1.0f) : 0;
}

void ScrollView::SetProgress(float progress) {
    velocity = 0;
    MoveTo(std::clamp(progress, 0.0f, 1.0f) * Range());
}

float ScrollView::VisibleFraction() const {
    return Range() > 0 ? GetElement().Size()[axis] / content->Size()[axis] : 1;
}

void ScrollView::Reveal(const Element& element) {
    Ui::Instance().LayOut();
    const Rect window = GetElement().ScreenRect();
    const Rect wanted = element.ScreenRect();
    // Signed pixels out of sight. At scale 2, an element 40 pixels below an upright window gives
    // -40, and the offset grows by 20.
    const float beyond =
        std::max(wanted.max[axis] - window.max[axis], 0.0f) - std::max(window.min[axis] - wanted.min[axis], 0.0f);
    velocity = 0;
    MoveTo(std::clamp(offset + (axis == 1 ? -beyond : beyond) / Canvas::Scale(), 0.0f, Range()));
    Ui::Instance().MarkStale();
}

void ScrollView::BeginDrag(const Pointer& pointer) {
    holder = pointer.finger;
    velocity = 0;
}

void ScrollView::Drag(const Pointer& pointer) {
    if (holder != pointer.finger || Range() == 0) return;
    const float step = (axis == 1 ? pointer.delta.y : -pointer.delta.x) / Canvas::Scale();
    // Only a step further out is damped: from the end itself it counts in full, from 50 units
    // beyond it a quarter. Steps back count whole.
    const float give = step * Overshoot() > 0 ? std::exp2(-1 - std::abs(Overshoot()) / stretchLength) : 1;
    draggedThisFrame += step * give;
    MoveTo(offset + step * give);
}

void ScrollView::EndDrag(const Pointer& pointer) {
    // A later finger may have taken over in BeginDrag, and keeps its hold.
    if (holder == pointer.finger) holder.reset();
}

void ScrollView::Created() {
    GetElement().takesTouches = GetElement().clipsChildren = true;
}

void ScrollView::Enabled() {
    holder.reset();
    velocity = 0;
}

void ScrollView::Frame() {
    const Input& input = Input::Instance();
    // A finger stops it, even one that lands on a button inside.
    for (const Touch& touch : input.Touches())
        if (touch.phase == TouchPhase::Began && IsAt(touch.position)) velocity = 0;
    if (input.Wheel() != 0 && IsAt(input.MousePosition())) {
        velocity = 0;
        MoveTo(std::clamp(offset - input.Wheel() * wheelNotch, 0.0f, Range()));
    }

    const float seconds = Time::RealDelta();
    // Emptied even when nothing holds on, so no leftover enters the next drag. A finger held still
    // adds 0, which lets the velocity die before release.
    const float dragged = std::exchange(draggedThisFrame, 0);
    if (!holder)
        Coast(seconds);
    else if (seconds > 0)
        velocity = std::lerp(velocity, dragged / seconds, Approach(velocityTracking, seconds));
}

bool ScrollView::IsAt(Vec2 pixel) const {
    const Element* element = Ui::Instance().ElementAt(pixel);
    return element && element->GetNode().FindAbove<ScrollView>() == this;
}

float ScrollView::Range() const {
    return std::max(content->Size()[axis] - GetElement().Size()[axis], 0.0f);
}

float ScrollView::Overshoot() const {
    return offset - std::clamp(offset, 0.0f, Range());
}

void ScrollView::Coast(float seconds) {
    const float overshoot = Overshoot();
    const float rate = overshoot == 0 ? friction : 2 * springBack;
    // Under exponential decay the way covered is the speed lost over the rate: 900 units a second
    // at friction 3 glide about 300.
    const float lost = velocity * Approach(rate, seconds);
    velocity = std::abs(velocity) > restingSpeed ? velocity - lost : 0;
    // The last half unit is closed at once, as the approach alone would never quite arrive and
    // friction applies only at no overshoot.
    const float pull = std::abs(overshoot) > 0.5f ? Approach(springBack, seconds) : 1;
    MoveTo(offset + lost / rate - overshoot * pull);
}

void ScrollView::MoveTo(float newOffset) {
    offset = newOffset;
    content->SetAnchoredPosition(axis == 1 ? Vec2{0, offset} : Vec2{-offset, 0});
}

void ScrollBar::FrameEnd() {
    const int axis = view->Axis();
    handle->anchorMin[axis] = Value() * (1 - HandleLength());
    handle->anchorMax[axis] = handle->anchorMin[axis] + HandleLength();
    handle->GetNode().SetActive(view->VisibleFraction() < 1);
}

void ScrollBar::Drag(const Pointer& pointer) {
    const int axis = view->Axis();
    // The handle crosses only what it leaves free: on 400 pixels with a handle of 0.25, 30 pixels
    // of finger change the value by 30 / 300.
    const float travel = GetElement().ScreenRect().Size()[axis] * (1 - HandleLength());
    if (travel > 0) SetValue(Value() + pointer.delta[axis] / travel);
}

float ScrollBar::HandleLength() const {
    return std::max(view->VisibleFraction(), shortestHandle);
}

} // namespace Tolvan
