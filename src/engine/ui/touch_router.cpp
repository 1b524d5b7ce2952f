/*
 * Carries each finger from press to lift and decides whether it becomes a tap, a drag or a drop.
 * Press looks up the nearest press and drag handlers separately, so a finger on a button in a list
 * can do either until it passes the threshold. Handlers may call LetGoOf while being told
 * something, so lists and nodes are checked again after each call. Only Route adds or removes
 * fingers, and it must not be entered again from a handler.
 */
#include "engine/ui/touch_router.h"

#include "engine/ui/canvas.h"
#include "engine/ui/ui.h"

#include <algorithm>

namespace Tolvan {
namespace {

template <class Handler>
Node* HandlerNodeAt(Vec2 pixel) {
    // Climbs from the topmost element there to the nearest node with such a handler, so a label
    // inside a button finds the button.
    const Element* element = Ui::Instance().ElementAt(pixel);
    for (Node* node = element ? &element->GetNode() : nullptr; node; node = node->Parent()) {
        bool found = false;
        ForEachHandler<Handler>(*node, [&](Handler&) { found = true; });
        if (found) return node;
    }
    return nullptr;
}

template <class Handler>
using Message = void (Handler::*)(const Pointer&);

template <class Handler>
void Tell(const std::vector<Ref<Handler>>& handlers, Message<Handler> message, const Pointer& pointer) {
    // Goes by index and asks the size each time, as a handler may empty this very list through
    // LetGoOf.
    for (std::size_t i = 0; i < handlers.size(); ++i)
        if (Handler* handler = handlers[i].Get()) (handler->*message)(pointer);
}

template <class Handler>
void Dismiss(std::vector<Ref<Handler>>& handlers, Message<Handler> message, Pointer pointer, bool cancelled) {
    pointer.cancelled = cancelled;
    // The list is emptied before anyone is told, so a handler that lets go in turn is not told
    // twice.
    Tell(std::exchange(handlers, {}), message, pointer);
}

template <class Handler>
void DismissDisabled(std::vector<Ref<Handler>>& handlers, Message<Handler> message, Pointer pointer) {
    pointer.cancelled = true;
    // Leaves an empty slot where the handler was, so the others keep their places and the finger
    // goes on for them.
    for (std::size_t i = 0; i < handlers.size(); ++i)
        if (const auto* component = dynamic_cast<Component*>(handlers[i].Get()); component && !component->IsLive())
            (std::exchange(handlers[i], {}).Get()->*message)(pointer);
}

float ThresholdPixels() {
    return TouchRouter::dragThreshold * Canvas::Scale();
}

} // namespace

void TouchRouter::Route(std::span<const Touch> touches) {
    // Comes first, so that a handler switched off since the last call hears of its cancelling and
    // not of further moves.
    for (Finger& finger : fingers) CancelDisabled(finger);

    for (const Touch& touch : touches) {
        const auto finger =
            std::ranges::find(fingers, touch.finger, [](const Finger& known) { return known.pointer.finger; });
        if (finger != fingers.end()) {
            // An end may bring a new position, which must count before the lift decides on a tap
            // or a drop.
            if (touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Ended) Move(*finger, touch.position);
            if (touch.phase == TouchPhase::Moved) continue;
            // A known finger that begins again is cancelled here, then pressed afresh below.
            Lift(*finger, touch.phase != TouchPhase::Ended);
            fingers.erase(finger);
        }
        if (touch.phase == TouchPhase::Began)
            Press(fingers.emplace_back(Finger{{touch.finger, touch.position}, touch.position}));
    }
}

void TouchRouter::LetGoOf(const Node& node) {
    for (Finger& finger : fingers) {
        if (finger.pressNode.Get() == &node) {
            finger.pressNode = {};
            Dismiss(finger.pressed, &IPressHandler::PointerUp, finger.pointer, true);
        }
        if (finger.dragNode.Get() == &node) {
            // With these cleared, the finger can neither start this drag again nor drop anything
            // when it lifts.
            finger.dragNode = finger.pointer.dragged = {};
            Dismiss(finger.dragging, &IDragHandler::EndDrag, finger.pointer, true);
        }
    }
}

void TouchRouter::Press(Finger& finger) {
    finger.pressNode = HandlerNodeAt<IPressHandler>(finger.start);
    finger.dragNode = HandlerNodeAt<IDragHandler>(finger.start);
    if (finger.pressNode)
        ForEachHandler<IPressHandler>(*finger.pressNode, [&](IPressHandler& handler) {
            // Asked for each handler, as an earlier one's PointerDown may have let go of the node.
            if (finger.pressNode) finger.pressed.emplace_back(handler)->PointerDown(finger.pointer);
        });

    // One handler without a threshold is enough to start the drag on touch.
    bool waits = true;
    if (finger.dragNode)
        ForEachHandler<IDragHandler>(*finger.dragNode, [&](auto& handler) { waits &= handler.HasDragThreshold(); });
    // Under a control of its own, such as a button, the finger may still be a tap.
    if (!waits && (!finger.pressNode || finger.pressNode == finger.dragNode)) BeginDrag(finger);
}

void TouchRouter::Move(Finger& finger, Vec2 position) {
    Pointer& pointer = finger.pointer;
    if (position == pointer.position) return;

    const Vec2 way = position - finger.start;
    // With a threshold of 32 pixels, a finger that jumps from 100 to 150 begins its drag at 132,
    // and the first delta is 18.
    if (finger.dragNode && !pointer.dragged && glm::length(way) > ThresholdPixels()) {
        // From the threshold, so that what is dragged does not jump to catch up.
        pointer.position = finger.start + glm::normalize(way) * ThresholdPixels();
        BeginDrag(finger);
    }
    pointer.delta = position - std::exchange(pointer.position, position);
    Tell(finger.dragging, &IDragHandler::Drag, pointer);
    // Later messages, such as the release, must not repeat the last step.
    pointer.delta = Vec2{0};

    // Leaving is told once, and not within the threshold, where Lift would still count a tap.
    if (finger.hasLeft || finger.pressed.empty() || glm::length(way) <= ThresholdPixels()) return;
    finger.hasLeft = HandlerNodeAt<IPressHandler>(position) != finger.pressNode.Get();
    if (finger.hasLeft) Tell(finger.pressed, &IPressHandler::PointerExit, pointer);
}

void TouchRouter::BeginDrag(Finger& finger) {
    // A drag that belongs to another node takes the finger from the pressed control, whose release
    // is marked cancelled and brings no click.
    if (finger.pressNode != finger.dragNode) {
        finger.pressNode = {};
        Dismiss(finger.pressed, &IPressHandler::PointerUp, finger.pointer, true);
    }
    finger.pointer.dragged = finger.dragNode;
    if (finger.dragNode)
        ForEachHandler<IDragHandler>(*finger.dragNode, [&](IDragHandler& handler) {
            if (finger.dragNode) finger.dragging.emplace_back(handler)->BeginDrag(finger.pointer);
        });
}

void TouchRouter::Lift(Finger& finger, bool cancelled) {
    const Pointer pointer = finger.pointer;
    // A control shrinks under the finger, which must not lose a tap on its edge.
    const bool clicks = !cancelled && !pointer.dragged &&
                        (glm::distance(pointer.position, finger.start) <= ThresholdPixels() ||
                         HandlerNodeAt<IPressHandler>(pointer.position) == finger.pressNode.Get());
    // Dismiss empties the list, but the clicks that follow the release still need it. A handler
    // gone by then, or a node let go of, gets none.
    const std::vector<Ref<IPressHandler>> pressed = finger.pressed;
    Dismiss(finger.pressed, &IPressHandler::PointerUp, pointer, cancelled);
    for (const Ref<IPressHandler>& handler : pressed)
        if (clicks && handler && finger.pressNode) handler->PointerClick(pointer);

    // Reads the finger and not the copy, so a drag let go of during the release or click drops
    // nothing. The drop is told before the drag ends.
    if (const Node* target =
            !cancelled && finger.pointer.dragged ? HandlerNodeAt<IDropHandler>(pointer.position) : nullptr)
        ForEachHandler<IDropHandler>(*target, [&](IDropHandler& handler) { handler.Drop(pointer); });
    Dismiss(finger.dragging, &IDragHandler::EndDrag, pointer, cancelled);
}

void TouchRouter::CancelDisabled(Finger& finger) {
    DismissDisabled(finger.pressed, &IPressHandler::PointerUp, finger.pointer);
    DismissDisabled(finger.dragging, &IDragHandler::EndDrag, finger.pointer);
}

} // namespace Tolvan
