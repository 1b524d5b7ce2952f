// Canvases, which decide what lies over what, and groups that fade as one.
#pragma once

#include "engine/core/listed.h"
#include "engine/ui/element.h"

namespace Tolvan {

// With no element above it, its element covers the screen. Further down, it lifts its element and all inside that out
// of their turn and out of any clipping, for both drawing and touching.
class Canvas final : public Listed<Canvas>, public Cloneable {
public:
    // All of this always fits on the screen; a screen of another shape has more room along one axis.
    static constexpr Vec2 referenceSize{1920, 1080};

    explicit Canvas(int order = 0) : sortingOrder(order) {}

    // Pixels to the unit, and the screen in units.
    static float Scale();
    static Vec2 Size();

    // Higher is nearer. Equals keep the order of the tree.
    int sortingOrder;

private:
    friend class Arranger;

    void Created() override;

    std::int64_t bornInFrame = 0;
};

class OpacityGroup final : public ElementPart {
public:
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }

    // If not, fingers pass through all that is in it.
    bool takesTouches = true;

private:
    void Created() override { GetElement().group = this; }

    float alpha = 1;
};

// Makes the node the root of an interface.
Element& AddCanvas(Node& node, int sortingOrder = 0);

} // namespace Tolvan
