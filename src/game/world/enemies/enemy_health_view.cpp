/*
 * A change of health decides whether the bar should be there, and each frame moves the one that is
 * held. Showing takes a view from the views system and keeps its element and parent canvas
 * element; Forget drops them all, whether this controller or something else hid the view.
 */
#include "game/world/enemies/enemy_health_view.h"

#include "engine/render/camera.h"
#include "engine/render/viewpoint.h"
#include "engine/ui/canvas.h"
#include "game/framework/views/views_system.h"

namespace Tolvan {

void EnemyHealthViewController::Enabled() {
    subscriptions.Add(enemyHealth->OnChanged, this, &EnemyHealthViewController::ApplyHealth);
    ApplyHealth();
    UpdatePosition();
}

void EnemyHealthViewController::Disabled() {
    subscriptions.Clear();
    HideView();
}

void EnemyHealthViewController::ApplyHealth() {
    if (!CanShow()) {
        HideView();
        return;
    }
    if (!view) ShowView();
    view->SetHealth(enemyHealth->Health() / enemyHealth->FullHealth());
}

void EnemyHealthViewController::ShowView() {
    auto& shown = ViewsSystem::Instance().Show<EnemyHealthView>(ViewConfigID::EnemyHealth);
    // Beneath the other views of its layer.
    shown.GetNode().MakeFirstSibling();
    view = shown;
    viewTransform = shown.GetNode().Get<Element>();
    canvasRect = viewTransform->Parent();
    originalScale = pivot->LocalScale().x;
    // Whatever hides all views hides this one too; a bar that went back to the pool is another enemy's next.
    viewSubscriptions.Add(shown.OnHide, this, &EnemyHealthViewController::Forget);
}

void EnemyHealthViewController::HideView() {
    if (!view) return;
    // The copy is needed because Forget empties view. Forget comes before Hide so that the view's
    // OnHide no longer reaches this controller.
    const Ref<IView> shown = view.Get();
    Forget();
    ViewsSystem::Instance().Hide(shown);
}

void EnemyHealthViewController::Forget() {
    viewSubscriptions.Clear();
    view = {};
    viewTransform = {};
    canvasRect = {};
}

void EnemyHealthViewController::UpdatePosition() const {
    if (!view || !viewTransform || !canvasRect) return;
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Vec3 position = pivot->Position();
    const Vec2 screen = Canvas::Size();
    const Viewpoint viewpoint(*camera, glm::ivec2(glm::max(screen, Vec2{1})));
    const glm::vec4 clip = viewpoint.viewProjection * glm::vec4(position, 1);
    const float distance = glm::distance(position, camera->GetNode().Position());
    Node& slider = view->indicatorSlider->GetNode();
    if (clip.w < 0 || distance > view->maxShowDistance) {
        // Only the slider is switched off; the view stays held, so the bar can return once the
        // enemy is in front and near enough.
        slider.SetActive(false);
        return;
    }
    slider.SetActive(true);
    const Vec2 onScreen = Vec2(clip) / clip.w * 0.5f + 0.5f;
    const float x = glm::clamp(onScreen.x, view->horizontalPadding, 1 - view->horizontalPadding);
    const float y = glm::clamp(onScreen.y, view->verticalPadding, 1 - view->verticalPadding);
    const Vec2 size = canvasRect->Size();
    // Moves the origin from the corner to the middle of the parent: x of 0.75 on a width of 1920
    // gives 480 to the right of centre.
    viewTransform->SetAnchoredPosition({x * size.x - size.x / 2, y * size.y - size.y / 2});
    // Falls in a straight line with distance. With the default settings and a pivot scale of 1, it
    // is 1 at the camera, 0.8 at 10 metres and 0.2 at 40; the pivot's scale affects only the part
    // above the minimum.
    const float scale = view->minScale + originalScale * ((view->maxShowDistance - distance) / view->maxShowDistance *
                                                          (view->maxScale - view->minScale));
    viewTransform->GetNode().SetLocalScale({scale, scale, 1});
}

} // namespace Tolvan
