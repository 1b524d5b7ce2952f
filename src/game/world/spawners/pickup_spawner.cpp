/*
 * Shows a thing while it can be taken, and pays it out when it is. Init hides it and leaves the
 * base to spawn it at once or wait for the saved due time; Spawn shows it and starts to listen;
 * Interact gives the reward, hides it and starts the next wait.
 */
#include "game/world/spawners/pickup_spawner.h"

#include "engine/core/node.h"
#include "game/framework/general_sounds.h"
#include "game/framework/models_holder.h"
#include "game/player/leveling/leveling_model.h"
#include "game/world/spawners/player_inventory.h"

namespace Tolvan {

bool PickupSpawner::IsShown() const {
    return activeView && activeView->IsActive();
}

void PickupSpawner::Init() {
    playerInventory = FindPlayerInventory();
    // Hidden before the base decides, since a due time still ahead only starts a wait.
    Hide();
    Spawner::Init();
}

void PickupSpawner::Spawn() {
    // Cleared first, so that it never listens twice.
    listening.Clear();
    if (activeView) activeView->SetActive(true);
    if (interactable)
        listening.Add(interactable->GetNode().NamedEvent(interactableOnInteract), this, &PickupSpawner::Interact);
}

void PickupSpawner::Interact() {
    const ModelsHolder& models = Models();
    // Stays default-made without an inventory or a definition, and the listeners are still told.
    ItemInfo added;
    if (playerInventory && pickupItemDefinition) {
        const int count = playerInventory->MainItemCollection().AddItem({pickupItemDefinition, amount});
        added = playerInventory->GetItemInfo(*pickupItemDefinition).WithAmount(count);
    }
    models.levelingModel->AddExperience(pickupExperince);
    Hide();
    StartRespawn();
    models.generalSoundsModel->PlaySound(models.generalSoundsModel->sounds.pickup);
    if (models.pickupSpawnersModel) models.pickupSpawnersModel->SpawnerItemPickup(added);
}

void PickupSpawner::Hide() {
    if (activeView) activeView->SetActive(false);
    listening.Clear();
}

} // namespace Tolvan
