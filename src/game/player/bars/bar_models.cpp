/*
 * Setters that raise their events only on a real change.
 */
#include "game/player/bars/bar_models.h"

namespace Tolvan {

void PlayerHealthModel::SetValue(float value) {
    const float old = Health();
    Store(value);
    if (Health() != old) OnChanged.Raise();
    // Testing the old value keeps further hits at 0 from raising death again.
    if (old > 0 && IsEmpty()) OnDeath.Raise();
}

void PlayerStaminaModel::SetIsRuning(bool value) {
    if (std::exchange(isRuning, value) != value) OnIsRunningChanged.Raise();
}

} // namespace Tolvan
