/*
 * Turns tool strikes into items for the player. Each strike lowers a fractional amount, and the
 * whole units it crosses are handed out. At the minimum the rest is given at once, with bonus loot
 * and experience, and the amount becomes 0 until Spawn fills it again. The hitbox and the visible
 * objects follow whether anything is left.
 */
#include "game/world/spawners/mineable_resources.h"

#include "engine/core/node.h"
#include "game/framework/models_holder.h"
#include "game/player/leveling/leveling_model.h"
#include "game/world/spawners/player_inventory.h"

#include <cmath>

namespace Tolvan {

void MineableResources::Disabled() {
    Spawner::Disabled();
    OnDeactivate.Raise(*this);
}

void MineableResources::Init() {
    Spawner::Init();
    playerInventory = FindPlayerInventory();
    UpdateVisuals();
}

void MineableResources::Spawn() {
    amaunt = static_cast<float>(startAmaunt);
    UpdateVisuals();
}

void MineableResources::ToolUse(float mineRate, Vec3 position) {
    const float old = amaunt;
    amaunt = old - mineRate;
    // Only whole units count: with a rate of 0.4, going from 10 to 9.6 gives one unit, then 9.2
    // gives none and 8.8 gives one.
    const int newUnits = static_cast<int>(std::trunc(amaunt));
    const int oldUnits = static_cast<int>(std::trunc(old));
    if (newUnits > minLeftAmaunt) {
        if (oldUnits - newUnits > 0) GiveResources(oldUnits - newUnits);
    } else {
        // Counted from the amount before the strike, so nothing is lost: with a minimum of 2, a
        // strike from 3.5 to 2.5 gives 3 units.
        GiveResources(oldUnits);
        if (playerInventory) {
            for (const ItemAmount& loot : bonusLootSettings.GetRandomLoot()) {
                playerInventory->MainItemCollection().AddItem(loot);
            }
        }
        // Drops whatever fraction or negative remainder the strike left, so that UpdateVisuals
        // shows the resource as empty.
        amaunt = 0;
        onDepleted.Raise();
        Models().levelingModel->AddExperience(mineExperice);
    }
    onToolUse.Raise();
    // Called on every strike, not just the one that empties the resource.
    StartRespawn();
    UpdateVisuals();
    PlayHitEffect(position);
}

void MineableResources::GiveResources(int count) {
    // With no inventory or no item set, nothing is given and the mining model is not told either.
    if (count <= 0 || !playerInventory || !resourcesItemDefinition) return;
    playerInventory->MainItemCollection().AddItem({resourcesItemDefinition, count});
    if (Models().miningResourcesModel) Models().miningResourcesModel->ResourcesMined(*resourcesItemDefinition, count);
}

void MineableResources::UpdateVisuals() {
    const bool full = amaunt > 0;
    if (hitboxCollider) hitboxCollider->SetEnabled(full);
    for (const Ref<Node>& shown : resourcesVisibleObjects) {
        if (shown) shown->SetActive(full);
    }
    for (const Ref<Node>& empty : emptyResourcesVisibleObjects) {
        if (empty) empty->SetActive(!full);
    }
    // Disabled raises this too, so listeners can hear it more than once for the same emptied
    // resource.
    if (!full) OnDeactivate.Raise(*this);
}

// Restarting the emitter plays its burst again where the tool struck.
void MineableResources::PlayHitEffect(Vec3 position) const {
    if (!hitParticles) return;
    // Switched off before the move, so that the emitter starts again at the new place.
    hitParticles->SetEnabled(false);
    hitParticles->GetNode().SetPosition(position);
    hitParticles->SetEnabled(true);
}

} // namespace Tolvan
