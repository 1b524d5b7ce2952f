/*
 * Follows the water detector's events and turns them into the model's local height, a run speed
 * factor and the weight of the water layer. Enabled subscribes and then runs the three updates
 * once, so an enemy enabled while already in water takes up its state without waiting for a
 * change. Disabled puts back the height and the layer weights and stops both tweens. A death while
 * swimming hands the model's height to a tween, and UpdateWaterOffset keeps off it while the dead
 * body swims.
 */
#include "game/world/enemies/movement/enemy_swim_controller.h"

#include "engine/animation/jointed_animator.h"
#include "game/world/enemies/enemy_health.h"
#include "game/world/enemies/movement/enemy_run_speed_modificator.h"
#include "game/world/water/water_detector.h"

namespace Tolvan {
namespace {

constexpr float layerBlendSeconds = 0.25f;
constexpr float settleSeconds = 1;

} // namespace

void EnemySwimController::Enabled() {
    if (WaterDetector* water = waterDetector.Get()) {
        subscriptions.Add(water->OnIsInWaterChanged, this, [this] { UpdateWaterOffset(); });
        subscriptions.Add(water->OnCurrentDepthChanged, this, [this] { UpdateWaterOffset(); });
        subscriptions.Add(water->OnIsSwimChanged, this, [this] {
            UpdateSpeed();
            UpdateAnimation();
        });
    }
    if (EnemyHealth* health = enemyHealth.Get()) subscriptions.Add(health->OnDeath, this, [this] { SettleDead(); });
    if (const Animator* look = animator.Get()) {
        groundLayerIndex = look->LayerIndex("GroundLayer");
        waterLayerIndex = look->LayerIndex("WaterLayer");
    }
    UpdateWaterOffset();
    UpdateSpeed();
    UpdateAnimation();
}

void EnemySwimController::Disabled() {
    subscriptions.Clear();
    SetModelHeight(0);
    if (Animator* look = animator.Get()) {
        if (groundLayerIndex >= 0) look->SetLayerWeight(groundLayerIndex, 1);
        if (waterLayerIndex >= 0) look->SetLayerWeight(waterLayerIndex, 0);
    }
    layerTween.Stop();
    deathTween.Stop();
}

void EnemySwimController::UpdateWaterOffset() const {
    const WaterDetector* water = waterDetector.Get();
    if (!water) return;
    const EnemyHealth* health = enemyHealth.Get();
    // A body that died swimming is being settled.
    if (water->IsSwim() && health && health->IsEmpty()) return;
    // The model sinks with the depth but no further than the swim depth: with a swim depth of 1.5,
    // water 0.8 deep gives -0.8 and water 3 deep gives -1.5.
    SetModelHeight(water->IsInWater() ? -std::min(water->CurrentDepth(), water->SwimDepth()) : 0);
}

void EnemySwimController::UpdateSpeed() const {
    const WaterDetector* water = waterDetector.Get();
    EnemyRunSpeedModificator* speed = enemyRunSpeedModificator.Get();
    if (!water || !speed) return;
    // Enabled comes here on dry land too; the removal then changes nothing if no entry equals the
    // factor.
    if (water->IsSwim())
        speed->AddMultiplier(swimRunSpeedMultiplier);
    else
        speed->RemoveMultiplier(swimRunSpeedMultiplier);
}

void EnemySwimController::UpdateAnimation() {
    // The old blend stops first, so that two tweens do not pull at one weight. The new one reads
    // the weight as it stands, so turning back halfway does not jump.
    layerTween.Stop();
    Animator* look = animator.Get();
    const WaterDetector* water = waterDetector.Get();
    if (!look || !water || waterLayerIndex < 0) return;
    const int layer = waterLayerIndex;
    layerTween = StartTween(*this).To(
        *look, [look, layer] { return look->LayerWeight(layer); },
        [look, layer](float weight) { look->SetLayerWeight(layer, weight); }, water->IsSwim() ? 1.0f : 0.0f,
        layerBlendSeconds);
}

void EnemySwimController::SettleDead() {
    const WaterDetector* water = waterDetector.Get();
    const EnemyHealth* health = enemyHealth.Get();
    Node* model = viewTransform.Get();
    if (!water || !health || !model || !water->IsSwim() || !health->IsEmpty()) return;
    deathTween.Stop();
    // Only the height is meant to move; x and z are read now, before the delay.
    const Vec3 settled{model->LocalPosition().x, swimDeathOffset, model->LocalPosition().z};
    deathTween = StartTween(*this).Delay(swimDeathOffsetDelay).To(*model, localPosition, settled, settleSeconds);
}

void EnemySwimController::SetModelHeight(float height) const {
    if (Node* model = viewTransform.Get()) {
        const Vec3 at = model->LocalPosition();
        model->SetLocalPosition({at.x, height, at.z});
    }
}

} // namespace Tolvan
