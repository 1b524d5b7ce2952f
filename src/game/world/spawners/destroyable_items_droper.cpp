#include "game/world/spawners/destroyable_items_droper.h"

#include "engine/core/local_clock.h"
#include "engine/core/node.h"
#include "game/framework/models_holder.h"

namespace Tolvan {

void DestroyableItemsDroper::Disabled() {
    Spawner::Disabled();
    OnDeactivate.Raise(*this);
}

// Health is not saved, so one that was broken before the game closed and is not due yet starts broken, quietly: else
// it would stand whole and could be broken for its loot again.
void DestroyableItemsDroper::Init() {
    if (enemyHealth && LocalTime::FromTicks(RespawnTimeTicks()) > LocalClock::Now()) enemyHealth->health = 0;
    Spawner::Init();
    UpdateVisuals();
}

void DestroyableItemsDroper::Spawn() {
    if (enemyHealth) enemyHealth->ResetHealth();
    UpdateVisuals();
}

void DestroyableItemsDroper::DoDamage(const DamageInfo& damageInfo) {
    if (!enemyHealth) return;
    const float before = enemyHealth->Health();
    enemyHealth->SetHealth(before - damageInfo.damage);
    OnTakeDamage.Raise();
    if (before == 0 || enemyHealth->Health() != 0) return;
    OnDestroyed.Raise();
    if (Models().destroyableItemsDroperModel) Models().destroyableItemsDroperModel->ItemsDroperDestroyed(*this);
    UpdateVisuals();
    StartRespawn();
}

void DestroyableItemsDroper::UpdateVisuals() {
    const bool whole = IsWhole();
    if (hitboxCollider) hitboxCollider->SetEnabled(whole);
    for (const Ref<Node>& shown : activeObjects) {
        if (shown) shown->SetActive(whole);
    }
    for (const Ref<Node>& broken : notActiveObjects) {
        if (broken) broken->SetActive(!whole);
    }
    if (!whole) OnDeactivate.Raise(*this);
}

} // namespace Tolvan
