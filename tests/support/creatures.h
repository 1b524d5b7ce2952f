// Meeting the island's creatures in the tests of the running game: their homes, and where the player stands to meet
// them.
#pragma once

#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "game/framework/layers.h"
#include "game/player/movement/player_abilities.h"
#include "game/world/enemies/enemies_spawner.h"
#include "support/engine_test.h"

namespace Tolvan {

// The spawner of the kind nearest the point.
inline EnemiesSpawner& NearestHome(TargetID kind, Vec3 near) {
    EnemiesSpawner* nearest = nullptr;
    const auto distance = [near](const EnemiesSpawner& spawner) {
        return glm::distance(spawner.GetNode().Position(), near);
    };
    for (const Ref<EnemiesSpawner>& spawner : SceneTree::Instance().Top().FindAllBelow<EnemiesSpawner>(Search::All))
        if (spawner->enemyTargetID == kind && (!nearest || distance(*spawner) < distance(*nearest)))
            nearest = spawner.Get();
    if (!nearest) Fail("no home of the kind");
    return *nearest;
}

// `distance` metres from the point, facing it: where the mesh lies, at a spot that the point can be walked to from,
// and where it does not yet, on the ground or the water. The headings are tried from the first, in eighths of a turn.
inline void StandNear(Vec3 point, float distance, float firstHeading = 90) {
    std::vector<Vec3> corners;
    for (float heading = firstHeading; heading < firstHeading + 360; heading += 45) {
        const Vec3 away = FromEuler({0, heading, 0}) * Axis::forward * distance;
        std::optional<Vec3> spot = Navigation::Instance().SamplePosition(point + away, 1);
        if (spot && Navigation::Instance().FindPath(point, *spot, corners) != PathStatus::Complete) continue;
        if (!spot) {
            const std::optional<Hit> floor = Physics::Raycast(point + away + Axis::up * 30.0f, -Axis::up, 60,
                                                              LayerMask{Layer::Ground, Layer::Water});
            if (!floor) continue;
            spot = floor->point;
        }
        PlayerLocomotion().SetPositionAndRotation(*spot, FromEuler({0, heading + 180, 0}));
        RunFrames(2);
        return;
    }
    Fail("nowhere to stand near it");
}

// Stands 30 m from the home and waits for its creature to come out and for the ground about it to be walkable.
inline Node& CreatureOf(EnemiesSpawner& home) {
    StandNear(home.GetNode().Position(), 30);
    for (int frame = 0; frame < 300 && !home.SpawnedEnemy(); ++frame) RunFrames();
    if (!home.SpawnedEnemy()) Fail("it did not come out");
    for (int frame = 0; frame < 300 && !Navigation::Instance().IsSettled(); ++frame) RunFrames();
    return *home.SpawnedEnemy();
}

} // namespace Tolvan
