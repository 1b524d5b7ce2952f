#include "game/world/fish/fishes_spawner.h"

#include "engine/core/node.h"
#include "engine/core/random.h"
#include "game/framework/models_holder.h"
#include "kits/pool/object_pool.h"

namespace Tolvan {

void FishesSpawner::Created() {
    sqrActiveDistance = activeDistance * activeDistance;
    spawnerPosition = GetNode().Position();
    playerTransform = Models().playerGO;
}

void FishesSpawner::Enabled() {
    Spawner::Enabled();
    StartRoutine(CheckDistance());
}

void FishesSpawner::Disabled() {
    Spawner::Disabled();
    if (isInDistance) {
        isInDistance = false;
        UpdateState();
    }
}

// The first look is at once, so that the fish near the player are there when the island is first shown, not taken in
// the frames after. The later looks of the spawners start at different moments, so that they do not all fall in the
// same frame.
Routine FishesSpawner::CheckDistance() {
    Look();
    co_await RealSeconds(Random().Between(0, refreshRate));
    while (true) {
        Look();
        co_await RealSeconds(refreshRate);
    }
}

void FishesSpawner::Look() {
    const Vec3 gap = playerTransform ? playerTransform->Position() - spawnerPosition : Vec3{0};
    const bool near = playerTransform && glm::dot(gap, gap) < sqrActiveDistance;
    if (near == isInDistance) return;
    isInDistance = near;
    UpdateState();
}

void FishesSpawner::Spawn() {
    if (isSpawnedByTimer) return;
    isSpawnedByTimer = true;
    UpdateState();
}

void FishesSpawner::UpdateState() {
    const bool wanted = isInDistance && isSpawnedByTimer;
    if (wanted && !spawnedFish) {
        SpawnFish();
    } else if (!wanted && spawnedFish) {
        DespawnFish();
    }
}

void FishesSpawner::SpawnFish() {
    Node* node = ObjectPool::Instance().Take(fishPoolName, spawnerPosition, GetNode().Rotation());
    if (!node) return;
    Fish* fish = node->Get<Fish>();
    if (!fish) {
        ObjectPool::Instance().Return(*node);
        return;
    }
    spawnedFish = fish;
    fish->Init(swimZoneSize, ToEuler(GetNode().Rotation()), spawnerPosition);
    fishListening.Add(fish->OnFishDeath, this, &FishesSpawner::FishCaught);
}

void FishesSpawner::DespawnFish() {
    fishListening.Clear();
    if (spawnedFish) ObjectPool::Instance().Return(spawnedFish->GetNode());
    spawnedFish = {};
}

void FishesSpawner::FishCaught() {
    StartRespawn();
    if (spawnedFish) DespawnFish();
    if (isSpawnedByTimer) {
        isSpawnedByTimer = false;
        UpdateState();
    }
}

} // namespace Tolvan
