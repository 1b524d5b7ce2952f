// Announces every enemy's death and its killer, and remembers when the player last made a kill.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "game/world/targets/target.h"

namespace Tolvan {

class EnemiesModel final : public Component {
public:
    // The enemy, and its killer or none.
    Event<Target&, Target*> OnDeathFrom;

    void EnemyDeathFrom(Target& enemy, Target* from);

    // In seconds of real time; 0 until the first.
    float LastEnemyDeathUnscaledTime() const { return lastEnemyDeathUnscaledTime; }

private:
    float lastEnemyDeathUnscaledTime = 0;
};

} // namespace Tolvan
