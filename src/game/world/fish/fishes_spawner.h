// A point in the water that keeps one fish of its kind, taken from the pool while the player is near and the spawner
// is due, and given back when the player goes away. A caught fish leaves at once and another comes after the delay.
#pragma once

#include "engine/core/listener.h"
#include "game/world/fish/fish.h"
#include "game/world/spawners/spawner.h"

#include <string>

namespace Tolvan {

class FishesSpawner final : public Spawner, public Cloneable {
public:
    FishesSpawner() { respawnDelaySec = 60; }

    std::string fishPoolName;
    // The box that the fish swims in, centred and turned as the spawner is.
    Vec3 swimZoneSize{4, 1, 4};
    float activeDistance = 150;
    // Seconds of real time between looks for the player.
    float refreshRate = 1;

    Fish* SpawnedFish() const { return spawnedFish.Get(); }
    bool IsSpawnedByTimer() const { return isSpawnedByTimer; }

private:
    void Created() override;
    void Enabled() override;
    void Disabled() override;
    void Spawn() override;

    // A look every so often rather than every frame, so that a far shoal costs nothing between looks.
    Routine CheckDistance();
    void Look();
    void UpdateState();
    void SpawnFish();
    void DespawnFish();
    void FishCaught();

    Ref<Fish> spawnedFish;
    float sqrActiveDistance = 0;
    bool isInDistance = false;
    bool isSpawnedByTimer = false;
    Vec3 spawnerPosition{0};
    Ref<Node> playerTransform;
    Subscriptions fishListening;
};

} // namespace Tolvan
