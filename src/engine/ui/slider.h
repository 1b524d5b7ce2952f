// A value between two bounds, shown along its element's width. If something in it takes touches a finger can set it;
// otherwise it is a gauge.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_handlers.h"

namespace Tolvan {

class Slider final : public ElementPart, public IPressHandler, public IDragHandler {
public:
    // Either may be none. The handle travels the width of its parent, and so does the finger.
    Ref<Image> fill;
    Ref<Element> handle;
    bool wholeNumbers = false;

    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    // Brings the value within them, silently.
    void SetRange(float min, float max);

    float Value() const { return value; }
    void SetValue(float wanted);
    void SetValueSilently(float wanted);

    Event<float> OnChanged;

private:
    void Created() override { SetValueSilently(value); }
    bool HasDragThreshold() const override { return false; }
    void PointerDown(const Pointer&) override { ShowTone(Tone::Pressed); }
    void PointerUp(const Pointer&) override { ShowTone(Tone::Normal); }
    void BeginDrag(const Pointer& pointer) override { Drag(pointer); }
    void Drag(const Pointer& pointer) override;

    void ShowTone(Tone tone) const {
        if (handle) handle->tone = tone;
    }

    float minValue = 0;
    float maxValue = 1;
    float value = 0;
};

} // namespace Tolvan
