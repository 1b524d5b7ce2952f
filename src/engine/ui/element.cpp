/*
 * Setters here write anchors and offsets, while readers answer from the rectangle that the last
 * layout stored. Reading lays out first if the interface is stale. Enabling an element marks it
 * stale, and disabling one makes the touches let go of its node.
 */
#include "engine/ui/element.h"

#include "engine/ui/ui.h"
#include "engine/ui/visual.h"

namespace Tolvan {

Element& Element::Stretch(Insets insets) {
    anchorMin = Vec2{0};
    anchorMax = Vec2{1};
    sizeOffset = -insets.low - insets.high;
    // The position is the pivot's, not the corner's: insets of 10 low and 30 high with a central
    // pivot give 10 - 40 * 0.5 = -10.
    anchoredPosition = insets.low + sizeOffset * pivot;
    return *this;
}

Element& Element::Pin(Vec2 spot, Vec2 size, Vec2 offset) {
    anchorMin = anchorMax = pivot = spot;
    sizeOffset = size;
    anchoredPosition = offset;
    return *this;
}

const Element::Placed& Element::Placement() const {
    Ui::Instance().LayOutIfStale();
    return placed;
}

void Element::SetScreenPosition(Vec2 pixel) {
    // Its anchors may have been changed in this very frame.
    Ui::Instance().LayOut();
    // Subtracting two local points leaves a pure shift in the parent's plane, whatever its origin.
    // A root has no parent and stays put.
    if (const Element* parent = Parent())
        anchoredPosition += parent->ToLocal(pixel) - parent->ToLocal(ScreenPosition());
    Ui::Instance().MarkStale();
}

const Visual* Element::LiveVisual() const {
    const Visual* look = visual.Get();
    return look && look->IsLive() ? look : nullptr;
}

void Element::Enabled() {
    Ui::Instance().MarkStale();
}

void Element::Disabled() {
    Ui::Instance().Touches().LetGoOf(GetNode());
}

Element& ElementOf(const Component& component) {
    auto* element = component.GetNode().Get<Element>();
    Require(element != nullptr, "a part of the interface needs an Element on its node");
    return *element;
}

} // namespace Tolvan
