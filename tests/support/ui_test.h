// A fixture with the interface toolkit and one empty canvas, on a screen of the reference size: a unit is a pixel.
#pragma once

#include "engine/ui/ui.h"
#include "support/fingers.h"

namespace Tolvan {

MATCHER_P4(Spans, left, bottom, right, top, "") {
    *result_listener << fmt::format("which is ({}, {}) to ({}, {})", arg.min.x, arg.min.y, arg.max.x, arg.max.y);
    return glm::distance(arg.min, Vec2(left, bottom)) + glm::distance(arg.max, Vec2(right, top)) < 0.05f;
}

class UiTest : public EngineTest {
protected:
    UiTest() { Screen::Instance().SetSize(Canvas::referenceSize); }
    ~UiTest() override { engine.Shutdown(); }

    // At that place from the lower left of its parent.
    static Element& AddBox(const Element& parent, std::string name, Vec2 corner, Vec2 size) {
        return parent.AddChild(std::move(name)).Pin(Spot::bottomLeft, size, corner);
    }

    Ui ui{BuildFolder() / "assets"};
    Element& canvas = AddCanvas(root.AddChild("Canvas"));
};

} // namespace Tolvan
