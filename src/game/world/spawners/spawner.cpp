#include "game/world/spawners/spawner.h"

#include "engine/core/local_clock.h"

namespace Tolvan {

void Spawner::Enabled() {
    StartRoutine(InitNextFrame());
}

void Spawner::Disabled() {
    StopAllRoutines();
}

Routine Spawner::InitNextFrame() {
    co_await NextFrame();
    Init();
}

void Spawner::Init() {
    if (LocalTime::FromTicks(respawnTimeTicks) > LocalClock::Now()) {
        StartRespawnProcess();
    } else {
        Spawn();
    }
}

void Spawner::StartRespawn() {
    respawnTimeTicks = LocalClock::Now().PlusSeconds(respawnDelaySec).Ticks();
    StartRespawnProcess();
}

void Spawner::StartRespawnProcess() {
    respawnWait.Stop();
    respawnWait = StartRoutine(RespawnProcess(LocalClock::Now().SecondsUntil(LocalTime::FromTicks(respawnTimeTicks))));
}

// Game time, so that a pause holds the wait; the due time on the clock still brings it back at the next start.
Routine Spawner::RespawnProcess(double seconds) {
    co_await Seconds(seconds);
    Spawn();
}

} // namespace Tolvan
