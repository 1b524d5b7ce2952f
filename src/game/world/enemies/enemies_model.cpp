/*
 * Passes a reported death to the listeners first, so during the event the last kill time is still
 * the earlier one.
 */
#include "game/world/enemies/enemies_model.h"

#include "engine/core/time.h"

namespace Tolvan {

void EnemiesModel::EnemyDeathFrom(Target& enemy, Target* from) {
    OnDeathFrom.Raise(enemy, from);
    if (from && from->TargetID() == TargetID::Player) lastEnemyDeathUnscaledTime = static_cast<float>(Time::RealNow());
}

} // namespace Tolvan
