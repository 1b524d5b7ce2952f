// A window onto something larger, moved by a finger, its own momentum or the mouse wheel, and the bar beside it.
#pragma once

#include "engine/ui/layout.h"
#include "engine/ui/pointer_handlers.h"

#include <optional>

namespace Tolvan {

// It moves in real time, since most lists are in windows that pause the game.
class ScrollView final : public ElementPart, public IDragHandler {
public:
    explicit ScrollView(Direction direction = Direction::Column) : axis(direction == Direction::Column) {}

    // A child, anchored by its top or by its left edge.
    Ref<Element> content;

    // From 0 at the top or the left to 1 at the other end.
    float Progress() const;
    void SetProgress(float progress);

    // How much of the content can be seen at once, up to 1.
    float VisibleFraction() const;
    int Axis() const { return axis; }

    // As little as brings that element, which is in the content, wholly into sight.
    void Reveal(const Element& element);

    void BeginDrag(const Pointer& pointer) override;
    void Drag(const Pointer& pointer) override;
    void EndDrag(const Pointer& pointer) override;

private:
    void Created() override;
    void Enabled() override;
    void Frame() override;

    bool IsAt(Vec2 pixel) const;
    float Range() const;
    float Overshoot() const;
    void Coast(float seconds);
    void MoveTo(float newOffset);

    int axis;
    // In canvas units from the start.
    float offset = 0;
    float velocity = 0;
    float draggedThisFrame = 0;
    std::optional<FingerId> holder;
};

// Its handle shows only while there is something to scroll.
class ScrollBar final : public ElementPart, public IDragHandler {
public:
    Ref<ScrollView> view;
    Ref<Element> handle;

    // From 0 to 1 along its axis, so an upright bar is at 1 at the top of its list.
    float Value() const { return Turned(view->Progress()); }
    void SetValue(float value) const { view->SetProgress(Turned(value)); }

private:
    void FrameEnd() override;
    bool HasDragThreshold() const override { return false; }
    void Drag(const Pointer& pointer) override;

    float Turned(float fraction) const { return view->Axis() == 1 ? 1 - fraction : fraction; }
    float HandleLength() const;
};

} // namespace Tolvan
