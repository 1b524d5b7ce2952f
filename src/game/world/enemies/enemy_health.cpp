/*
 * Keeps health within its range and announces a change first, then death on reaching 0 or the
 * return to life on leaving it.
 */
#include "game/world/enemies/enemy_health.h"

#include <algorithm>

namespace Tolvan {

void EnemyHealth::SetHealth(float value) {
    const float clamped = std::clamp(value, 0.0f, fullHealth);
    if (clamped == health) return;
    const float previous = std::exchange(health, clamped);
    OnChanged.Raise();
    if (health == 0) {
        OnDeath.Raise();
        onDeathEvent.Raise();
    } else if (previous == 0) {
        onResurectEvent.Raise();
    }
}

} // namespace Tolvan
