// A point in a scene that keeps one enemy of its kind alive while the player is near: it borrows the enemy from the
// pool when the player comes within reach and it is due, gives it back when the player goes, and waits its respawn
// time after a kill. The body of a kill stays where it fell until its tree says it may go.
#pragma once

#include "engine/core/listener.h"
#include "engine/core/node.h"
#include "game/world/spawners/spawner.h"
#include "game/world/targets/target_ids.h"

#include <string_view>
#include <vector>

namespace Tolvan {

class EnemyActivator;

class EnemiesSpawner final : public Spawner, public Cloneable {
public:
    EnemiesSpawner() { respawnDelaySec = 60; }

    TargetID enemyTargetID = TargetID::None;
    // Metres around the spawner that the enemy wanders, given to its tree at every spawn.
    float patrolRadius = 12;
    float activeDistance = 150;
    // Seconds of real time between looks for the player.
    float refreshRate = 1;

    Node* SpawnedEnemy() const { return spawnedEnemy.Get(); }

private:
    void Created() override;
    void Frame() override;
    void Disabled() override;
    void Spawn() override;

    void UpdateState();
    void SpawnEnemy();
    void DespawnEnemy(Node& enemy);
    void EnemyDeath();
    void EnemyDisabled(const Ref<Node>& body);

    Ref<Node> spawnedEnemy;
    // Bodies that have not yet gone back, each with what the spawner listens to on it.
    struct Body {
        Ref<Node> node;
        Subscription disable;
    };
    std::vector<Body> bodies;
    Subscription death;
    float sqrActiveDistance = 0;
    bool isInDistance = false;
    bool isSpawnedByTimer = false;
    double refreshTimer = 0;
    Vec3 spawnerPosition{0};
    Ref<Node> playerTransform;
};

} // namespace Tolvan
