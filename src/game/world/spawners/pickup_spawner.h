// A thing to pick up, such as a berry bush's berries, that grows back a while after it was taken.
#pragma once

#include "engine/core/listener.h"
#include "game/world/spawners/spawner.h"
#include "kits/inventory/interactable.h"

namespace Tolvan {

// Tells the quests what the player has picked from a spawner.
class PickupSpawnersModel final : public Component {
public:
    void SpawnerItemPickup(const ItemInfo& added) const { OnSpawnerItemPickup.Raise(added); }

    Event<const ItemInfo&> OnSpawnerItemPickup;
};

class PickupSpawner final : public Spawner, public Cloneable {
public:
    PickupSpawner() { respawnDelaySec = 60; }

    const ItemDefinition* pickupItemDefinition = nullptr;
    int amount = 1;
    Ref<Interactable> interactable;
    Ref<Node> activeView;
    int pickupExperince = 10;

    bool IsShown() const;

private:
    void Init() override;
    void Spawn() override;
    void Interact();
    void Hide();

    Ref<Inventory> playerInventory;
    Subscriptions listening;
};

} // namespace Tolvan
