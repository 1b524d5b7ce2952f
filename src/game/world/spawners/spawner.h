// Something taken from the world that comes back after a while. The moment of its return is kept on the local clock,
// so that a return that fell due while the game was closed has happened when it starts again. The wait in between is
// a timed routine, which costs nothing until it is due.
#pragma once

#include "engine/core/component.h"

#include <cstdint>

namespace Tolvan {

class Spawner : public Component {
public:
    float respawnDelaySec = 60;

    // The local date and time of the next return, as saved; 0 is long due.
    std::int64_t RespawnTimeTicks() const { return respawnTimeTicks; }
    void SetRespawnTimeTicks(std::int64_t ticks) { respawnTimeTicks = ticks; }

protected:
    void Enabled() override;
    void Disabled() override;

    // One frame after it is enabled, so that savers that restore on start have given it its due time.
    virtual void Init();
    virtual void StartRespawn();
    void StartRespawnProcess();
    virtual void Spawn() = 0;

private:
    Routine InitNextFrame();
    Routine RespawnProcess(double seconds);

    std::int64_t respawnTimeTicks = 0;
    RoutineHandle respawnWait;
};

} // namespace Tolvan
