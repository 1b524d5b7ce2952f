/*
 * Fits the reference size into the screen and sets up canvases.
 */
#include "engine/ui/canvas.h"

#include "engine/core/screen.h"
#include "engine/core/time.h"

#include <algorithm>

namespace Tolvan {

float Canvas::Scale() {
    const Vec2 ratio = Vec2(Screen::Instance().Size()) / referenceSize;
    // The smaller ratio, so both axes fit: 2400 by 1080 pixels give 1, and a canvas 2400 units
    // wide.
    return std::min(ratio.x, ratio.y);
}

Vec2 Canvas::Size() {
    return Vec2(Screen::Instance().Size()) / Scale();
}

void Canvas::Created() {
    ElementOf(*this).canvas = this;
    bornInFrame = Time::FrameCount();
}

Element& AddCanvas(Node& node, int sortingOrder) {
    auto& element = node.Add<Element>();
    node.Add<Canvas>(sortingOrder);
    return element;
}

} // namespace Tolvan
