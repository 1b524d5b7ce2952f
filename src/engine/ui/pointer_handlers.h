// What a component implements to hear of fingers. A finger goes to the nearest node, from the element that it touches
// upwards, that has a handler of the kind; every live handler on that node hears of it.
#pragma once

#include "engine/core/input.h"
#include "engine/core/node.h"

namespace Tolvan {

struct Pointer {
    FingerId finger = 0;
    // In pixels: where it is, and how far this step of a drag took it.
    Vec2 position{0};
    Vec2 delta{0};
    // It has not been lifted: the control was taken from under it, a drag took over, or the system did.
    bool cancelled = false;
    // Whose drag it is, once there is one.
    Ref<Node> dragged;
};

// Every PointerDown is followed by a PointerUp for that finger, even if the handler has been hidden or disabled since.
class IPressHandler {
public:
    virtual void PointerDown(const Pointer&) {}
    virtual void PointerUp(const Pointer&) {}
    // The finger, still down, has left the element.
    virtual void PointerExit(const Pointer&) {}
    // After PointerUp, if it was lifted where it was put down and dragged nothing.
    virtual void PointerClick(const Pointer&) {}

protected:
    ~IPressHandler() = default;
};

// Likewise, every BeginDrag has its EndDrag. The steps add up to the way from where it began.
class IDragHandler {
public:
    virtual void BeginDrag(const Pointer&) {}
    virtual void Drag(const Pointer&) {}
    virtual void EndDrag(const Pointer&) {}

    // If not, the drag begins with the touch, and does not wait to see whether that is a tap.
    virtual bool HasDragThreshold() const { return true; }

protected:
    ~IDragHandler() = default;
};

// Hears of a drag that is let go over it, before that drag's EndDrag.
class IDropHandler {
public:
    virtual void Drop(const Pointer&) = 0;

protected:
    ~IDropHandler() = default;
};

// The live handlers of one kind on a node.
template <class Handler>
void ForEachHandler(const Node& node, auto&& visit) {
    node.ForEachComponent([&](Component& component) {
        if (auto* handler = dynamic_cast<Handler*>(&component); handler && component.IsLive()) visit(*handler);
    });
}

} // namespace Tolvan
