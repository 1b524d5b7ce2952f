/*
 * Holds a value within its bounds and mirrors it in the fill and the handle. Every change ends in
 * SetValueSilently, which rounds, clamps and updates both, so SetValue raises its event only after
 * they agree.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

namespace Tolvan {

void Slider::SetRange(float min, float max) {
    minValue = min;
    maxValue = std::max(min, max);
    SetValueSilently(value);
}

void Slider::SetValue(float wanted) {
    const float before = value;
    SetValueSilently(wanted);
    if (value != before) OnChanged.Raise(value);
}

void Slider::SetValueSilently(float wanted) {
    if (wholeNumbers) wanted = std::round(wanted);
    // Bounds win over rounding, and a NaN fails the comparison and becomes minValue.
    value = wanted > minValue ? std::min(wanted, maxValue) : minValue;
    const float fraction = maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 1;
    if (fill) fill->SetFillAmount(fraction);
    if (handle) handle->anchorMin.x = handle->anchorMax.x = fraction;
}

void Slider::Drag(const Pointer& pointer) {
    const Element& track = handle ? *handle->Parent() : GetElement();
    const float along = track.ToLocal(pointer.position).x - track.Placement().rect.min.x;
    // A quarter along a range of 10 to 20 gives 12.5. Past either end lerp overshoots, and the
    // clamp brings it back.
    SetValue(std::lerp(minValue, maxValue, along / track.Size().x));
}

} // namespace Tolvan
