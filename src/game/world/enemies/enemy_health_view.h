// The small bar over a wounded enemy's head: a HUD view that each wounded enemy shows for itself and moves across the
// screen after it, smaller the further away it is, and gone beyond its distance or behind the camera.
#pragma once

#include "engine/ui/element.h"
#include "game/framework/views/view.h"
#include "game/shell/widgets/gauges.h"
#include "game/world/enemies/enemy_health.h"

namespace Tolvan {

class EnemyHealthView final : public ViewBase, public Cloneable {
public:
    Ref<Tolvan::IndicatorSlider> indicatorSlider;
    // Fractions of the screen kept free at its edges.
    float horizontalPadding = 0.065f;
    float verticalPadding = 0.025f;
    float maxShowDistance = 40;
    float minScale = 0.2f;
    float maxScale = 1;

    Tolvan::IndicatorSlider& IndicatorSlider() const { return *indicatorSlider; }
    float HorizontalPadding() const { return horizontalPadding; }
    float VerticalPadding() const { return verticalPadding; }
    float MaxShowDistance() const { return maxShowDistance; }
    float MinScale() const { return minScale; }
    float MaxScale() const { return maxScale; }

    void SetHealth(float fraction) const { indicatorSlider->Slider().SetValue(fraction); }
};

// On the enemy: shows its bar while it is wounded and alive, and keeps the bar over the pivot.
class EnemyHealthViewController final : public Component, public Cloneable {
public:
    Ref<EnemyHealth> enemyHealth;
    // Over the head.
    Ref<Node> pivot;

    bool CanShow() const { return enemyHealth->Health() > 0 && !enemyHealth->IsFull(); }

    // None while the enemy is unhurt, dead or gone.
    EnemyHealthView* View() const { return view.Get(); }

private:
    void Enabled() override;
    void Frame() override { UpdatePosition(); }
    void Disabled() override;

    void ApplyHealth();
    void ShowView();
    void HideView();
    void Forget();
    void UpdatePosition() const;

    Ref<EnemyHealthView> view;
    Ref<Element> viewTransform;
    Ref<Element> canvasRect;
    float originalScale = 1;
    Subscriptions subscriptions;
    Subscriptions viewSubscriptions;
};

} // namespace Tolvan
