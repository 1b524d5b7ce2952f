#include "game/player/items/fp_ranged.h"

#include "game/framework/models_holder.h"
#include "game/player/bars/bar_models.h"

namespace Tolvan {

void FPBow::Created() {
    FPItemBase::Created();
    Read("Attack", weaponAttack);
}

void FPProjectileRune::Created() {
    FPItemBase::Created();
    Read("Attack", weaponAttack);
}

// The health model keeps it to full health.
void FPHealRune::OnItemUsed() {
    ReportUse();
    PlayerHealthModel& health = *Models().playerHealthModel;
    health.SetHealth(health.Health() + healAmount);
}

} // namespace Tolvan
