/*
 * Turns a landing into damage. The controller hears each landing with its height, ignores it if
 * the fall is short or ends in deep enough water, and otherwise deals a share of full health that
 * grows linearly with the height. The hit goes through PlayerDamageable, so the checks made there
 * still apply.
 */
#include "game/player/damage/fall_damage.h"

#include "game/framework/layers.h"
#include "game/player/bars/bar_models.h"
#include "game/player/movement/player_abilities.h"

namespace Tolvan {

std::optional<float> PlayerFallDamageModel::WaterDepthUnder(Vec3 feet) const {
    constexpr float rayLength = 5;
    const auto water = Physics::Raycast(feet, -Axis::up, rayLength, waterLayerMask);
    if (!water || water->collider->Tag() != Tag::Water) return std::nullopt;
    const auto ground = Physics::Raycast(feet, -Axis::up, rayLength, groundLayerMask);
    // Water with no ground within the ray's length counts as infinitely deep, so it passes
    // whatever finite depth is asked for.
    if (!ground) return std::numeric_limits<float>::infinity();
    const float depth = ground->distance - water->distance;
    // With ground 0.1 below the feet and water 2 below, the depth is -1.9: the player stands on
    // land above the water, so there is none.
    return depth >= 0 ? std::optional(depth) : std::nullopt;
}

void FallDamageController::Enabled() {
    playerDamageable = Models().playerGO->FindBelow<PlayerDamageable>();
    playerTarget = Models().playerGO->Get<Target>();
    subscriptions.Add(PlayerLocomotion().OnLand, this, &FallDamageController::Land);
}

void FallDamageController::Land(float height) const {
    const PlayerFallDamageModel& model = *Models().playerFallDamageModel;
    if (height <= model.MinDamageHeight()) return;
    // An empty optional compares as less than any value, so dry ground never stops the damage
    // here.
    if (model.WaterDepthUnder(Models().playerGO->Position()) >= model.waterNoDamageDepth) return;
    // With limits of 4 and 12, a fall of 6 gives 0.25 of full health and one of 12 gives all of
    // it. The share is not capped, so 14 gives 1.25.
    const float share = (height - model.MinDamageHeight()) / (model.MaxDamageHeight() - model.MinDamageHeight());
    playerDamageable->DoDamage({Models().playerHealthModel->FullHealth() * share, playerTarget});
}

} // namespace Tolvan
