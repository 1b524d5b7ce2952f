// A rectangle of the interface, anchored in the one above it and measured in canvas units. The other components on
// its node give it a look and a behaviour. It follows its node's scale and turn about z, but not its position.
#pragma once

#include "engine/core/node.h"
#include "engine/ui/rect.h"

namespace Tolvan {

class Canvas;
class Layout;
class OpacityGroup;
class Visual;

// How a control shows its state. It holds for everything inside the control.
enum class Tone { Normal, Pressed, Disabled };

class Element final : public Component, public Cloneable {
public:
    // Where the last layout put it.
    struct Placed {
        // In its own plane, whose origin is the pivot.
        Rect rect;
        PlaneTransform toScreen;
        // In pixels.
        Rect clip;
        float opacity = 1;
        Tone tone = Tone::Normal;
        int sortingOrder = 0;
        bool reachable = true;
    };

    // Fractions of the parent. Its size is the span between them plus the offset, so at first it fills the parent.
    Vec2 anchorMin{0};
    Vec2 anchorMax{1};
    Vec2 sizeOffset{0};
    Vec2 pivot = Spot::center;

    // Along these axes its layout or its text says how large it is.
    glm::bvec2 fitsContent{false};
    // Its share of the room that is left over in a row or a column.
    float grow = 0;
    // Stays where its anchors put it, whatever layout its parent has.
    bool ignoresLayout = false;

    bool clipsChildren = false;
    // Whether or not there is anything to see. What nobody here handles goes to the elements above it in the tree.
    bool takesTouches = false;
    Tone tone = Tone::Normal;

    // Of the pivot, from its place between the anchors.
    Vec2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vec2 value) { anchoredPosition = value; }

    Element& Stretch(Insets insets = {});
    // Puts that spot of it on the same spot of the parent, and then moves it by the offset.
    Element& Pin(Vec2 spot, Vec2 size, Vec2 offset = Vec2{0});

    // A new node with an element that fills this one.
    Element& AddChild(std::string name) const { return GetNode().AddChild(std::move(name)).Add<Element>(); }

    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) const {
        return GetNode().Add<T>(std::forward<Args>(args)...);
    }

    // These answer as of the last layout, which is done anew first if anything has appeared since.
    const Placed& Placement() const;
    Vec2 Size() const { return Placement().rect.Size(); }
    Rect ScreenRect() const { return Placement().toScreen.ToOuter(placed.rect); }
    Vec2 ScreenPosition() const { return Placement().toScreen.origin; }
    Vec2 ToLocal(Vec2 pixel) const { return Placement().toScreen.ToInner(pixel); }

    // Moves its pivot there.
    void SetScreenPosition(Vec2 pixel);

    // None for the root of a canvas.
    Element* Parent() const { return GetNode().Parent()->FindAbove<Element>(); }

    // None if it has no look, or that is disabled.
    const Visual* LiveVisual() const;

private:
    friend class Arranger;
    friend class Canvas;
    friend class Layout;
    friend class OpacityGroup;
    friend class Visual;

    void Enabled() override;
    void Disabled() override;

    Vec2 anchoredPosition{0};
    Placed placed;

    // Each of these signs in when it is created, which saves looking for it in every frame.
    Ref<Visual> visual;
    Ref<Layout> layout;
    Ref<Canvas> canvas;
    Ref<OpacityGroup> group;
};

// The element on the component's node, which must have one.
Element& ElementOf(const Component& component);

// The base of the components that work on their node's element.
class ElementPart : public Component, public Cloneable {
public:
    Element& GetElement() const { return ElementOf(*this); }
};

} // namespace Tolvan
