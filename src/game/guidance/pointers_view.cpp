/*
 * Projects the followed point through the main camera on each Frame and places the pointer there,
 * or on the edge of the allowed area. PointersViewController installs itself in the model when
 * shown, and answers its requests by handing out pointers from a stack of hidden ones, cloning the
 * template when that has none left to give.
 */
#include "game/guidance/pointers_view.h"

#include "engine/render/camera.h"
#include "engine/render/viewpoint.h"
#include "engine/ui/canvas.h"
#include "game/framework/models_holder.h"

#include <fmt/format.h>

#include <cmath>

namespace Tolvan {

Vec2 PointerView::PlaceOnScreen(Vec3 viewport, const Rect& restrictions, bool& atEdge) {
    Vec2 place{viewport.x, viewport.y};
    const bool behind = viewport.z < 0;
    atEdge = behind || place.x < restrictions.min.x || place.x > restrictions.max.x || place.y < restrictions.min.y ||
             place.y > restrictions.max.y;
    if (!atEdge) return place;
    // Far to a side, the height is drawn towards the middle, so that the pointer slides along the edge smoothly.
    const float beyond = std::abs(place.x - 0.5f) - 0.5f;
    // For x 2.5 and y 1, beyond is 1.5 and the height becomes (1 + 0.75) / 2.5 = 0.7.
    if (beyond > 0) place.y = (place.y + 0.5f * beyond) / (beyond + 1);
    // Behind the camera the picture is mirrored: what is on the right lies to the left.
    if (behind) place.x = place.x > 0.5f ? 0.0f : 1.0f;
    // Brings the 0 or 1 chosen above inside the allowed area too: with a right limit of 0.95, 1
    // becomes 0.95.
    place.x = std::clamp(place.x, restrictions.min.x, restrictions.max.x);
    place.y = std::clamp(place.y, restrictions.min.y, restrictions.max.y);
    return place;
}

// Straight up, (0, 100), gives atan2(-100, 0), which is -90: a quarter turn clockwise from the
// left.
float PointerView::ArrowAngle(Vec2 offset) {
    // Without this, atan2 of two negative zeros would give a half turn.
    if (offset == Vec2{0}) return 0;
    // From (-1, 0): the cross product is -y and the dot product -x.
    return glm::degrees(std::atan2(-offset.y, -offset.x));
}

void PointerView::Started() {
    rect = GetNode().Get<Element>();
    canvasRect = rect->Parent();
    camera = Camera::Main();
    icon->GetNode().SetActive(true);
    distanceText->GetNode().SetActive(true);
}

void PointerView::Frame() {
    if (!pointerPosition) return;
    ShowDistance();
    Place();
}

void PointerView::ShowDistance() {
    const Node* player = Models().playerGO.Get();
    if (!player) return;
    // Rounded up, so 12.1 shows as 13. The stored distance starts at -1, so that the first one,
    // even 0, is written.
    const int metres = static_cast<int>(std::ceil(glm::distance(pointerPosition->Position(), player->Position())));
    if (metres == distance) return;
    distance = metres;
    distanceText->SetText(fmt::format("{}m", metres));
}

void PointerView::Place() {
    if (!camera) camera = Camera::Main();
    if (!camera || !rect || !canvasRect) return;
    const Vec2 screen = glm::max(Canvas::Size(), Vec2{1});
    const Viewpoint viewpoint(*camera, glm::ivec2(screen));
    const glm::vec4 clip = viewpoint.viewProjection * glm::vec4(pointerPosition->Position(), 1);
    // Keeps the division finite for a point level with the camera; the untouched w still goes to
    // PlaceOnScreen, where its sign tells front from behind.
    const float depth = std::abs(clip.w) < 1e-6f ? 1e-6f : clip.w;
    const Vec2 onScreen = Vec2(clip) / depth * 0.5f + 0.5f;
    const Vec2 place = PlaceOnScreen({onScreen, clip.w}, pointerRecRestrictions, atEdge);
    const Vec2 size = canvasRect->Size();
    // From fractions to an offset from the middle: 0.75 across a width of 1920 gives 1440 - 960 =
    // 480.
    offset = place * size - 0.5f * size;
    rect->SetAnchoredPosition(offset);
    if (!arrow) return;
    arrow->GetNode().SetActive(atEdge);
    if (atEdge) arrow->GetNode().SetLocalRotation(FromEuler({0, 0, ArrowAngle(offset)}));
}

void PointersViewController::Show() {
    PointersModel& model = *Models().pointersModel;
    model.OnShowPointer = [this](const PointerSettings& settings, Node& position) {
        return ShowPointer(settings, position);
    };
    subscriptions.Add(model.OnHidePointer, this, &PointersViewController::HidePointer);
}

void PointersViewController::Hide() {
    Models().pointersModel->OnShowPointer = nullptr;
}

int PointersViewController::ShowPointer(const PointerSettings& settings, Node& position) {
    Ref<PointerView> pointer;
    // Pooled pointers that have gone are dropped on the way to a usable one.
    while (!pointer && !pointersPool.empty()) {
        pointer = pointersPool.top();
        pointersPool.pop();
    }
    if (!pointer) pointer = CloneOf(*View().pointerTemplate);
    pointer->icon->sprite = settings.icon;
    pointer->SetPointerPosition(position);
    pointer->GetNode().SetActive(true);
    const int id = counter++;
    activePointers[id] = pointer;
    return id;
}

void PointersViewController::HidePointer(int id) {
    const auto shown = activePointers.find(id);
    if (shown == activePointers.end()) return;
    const Ref<PointerView> pointer = shown->second;
    activePointers.erase(shown);
    if (!pointer) return;
    pointer->GetNode().SetActive(false);
    pointersPool.push(pointer);
}

} // namespace Tolvan
