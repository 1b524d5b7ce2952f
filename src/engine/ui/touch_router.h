// Follows each finger from the element that it touched, and tells the handlers there what it does.
#pragma once

#include "engine/ui/pointer_handlers.h"

namespace Tolvan {

class TouchRouter {
public:
    // In canvas units.
    static constexpr float dragThreshold = 16;

    void Route(std::span<const Touch> touches);

    // Cancels what fingers are doing to the handlers on that node.
    void LetGoOf(const Node& node);

private:
    // Handlers may cancel a finger while they are being told of it. So each enters its list just before it hears of
    // the beginning, and leaves it just before it hears of the end.
    struct Finger {
        Pointer pointer;
        Vec2 start{0};
        Ref<Node> pressNode;
        Ref<Node> dragNode;
        std::vector<Ref<IPressHandler>> pressed;
        std::vector<Ref<IDragHandler>> dragging;
        bool hasLeft = false;
    };

    static void Press(Finger& finger);
    static void Move(Finger& finger, Vec2 position);
    static void BeginDrag(Finger& finger);
    static void Lift(Finger& finger, bool cancelled);
    static void CancelDisabled(Finger& finger);

    std::vector<Finger> fingers;
};

} // namespace Tolvan
