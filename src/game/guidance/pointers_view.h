// The pointers on the HUD: each floats over the point that it follows with its distance, and sticks to the edge of the
// screen with an arrow when that point is behind the player or off screen. The view keeps a pool of them.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "game/framework/controllers/view_owning_controller.h"
#include "game/guidance/pointers_model.h"

#include <map>
#include <stack>

namespace Tolvan {

class Camera;

class PointerView final : public Component, public Cloneable {
public:
    Ref<Image> icon;
    Ref<Label> distanceText;
    // Turns about the pointer's middle; its picture points left when unturned.
    Ref<Element> arrow;
    // In viewport fractions: where on screen the pointer may go.
    Rect pointerRecRestrictions{{0, 0}, {1, 1}};

    Node* PointerPosition() const { return pointerPosition.Get(); }
    void SetPointerPosition(Node& followed) { pointerPosition = followed; }

    // Where it stands on the screen, from the canvas's middle, and whether it is held at the edge.
    Vec2 OffsetOnCanvas() const { return offset; }
    bool IsAtEdge() const { return atEdge; }
    int Distance() const { return distance; }

    // The place on screen, in viewport fractions, for a followed place at `viewport` (x, y, and depth as z).
    static Vec2 PlaceOnScreen(Vec3 viewport, const Rect& restrictions, bool& atEdge);
    // The arrow's turn, counter-clockwise from the left, for an offset from the middle of the screen.
    static float ArrowAngle(Vec2 offset);

private:
    void Started() override;
    void Frame() override;

    void ShowDistance();
    void Place();

    Ref<Node> pointerPosition;
    Ref<Element> rect;
    Ref<Element> canvasRect;
    Ref<Camera> camera;
    Vec2 offset{0};
    bool atEdge = false;
    int distance = -1;
};

class PointersView final : public ViewBase {
public:
    // Kept switched off, and cloned for each pointer.
    Ref<PointerView> pointerTemplate;
    Ref<Node> pointersContainer;
};

class PointersViewController final : public ViewControllerBase<PointersView> {
public:
    // Those on screen, by id.
    const std::map<int, Ref<PointerView>>& ActivePointers() const { return activePointers; }

private:
    void Show() override;
    void Hide() override;

    int ShowPointer(const PointerSettings& settings, Node& position);
    void HidePointer(int id);

    // Ids are never reused.
    int counter = 0;
    std::stack<Ref<PointerView>> pointersPool;
    std::map<int, Ref<PointerView>> activePointers;
};

class ActivatePointersViewController final : public ViewOwningController<ViewConfigID::Pointers> {};

// A pointer's mark on the map.
class PointerMarkerView final : public Component, public Cloneable {
public:
    Ref<Image> iconImage;
    Ref<Element> rectTransform;
};

} // namespace Tolvan
