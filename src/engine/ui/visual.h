// The look of an element: an image or a label. An element has at most one.
#pragma once

#include "engine/core/color.h"
#include "engine/ui/element.h"

namespace Tolvan {

class Visual : public ElementPart {
public:
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }

    float Alpha() const { return color.a; }
    void SetAlpha(float value) { color.a = value; }

    // What it needs along an axis. For the height, the width is already settled.
    virtual float ContentSize(int /*axis*/, float /*width*/) const { return 0; }

private:
    void Created() final {
        Ref<Visual>& seat = GetElement().visual;
        Require(!seat || seat.Get() == this, "an element has only one image or label");
        seat = this;
    }

    Color color = Colors::white;
};

} // namespace Tolvan
