// Lets a tree give its enemy voice, at once or after a while; the task is done as soon as it has asked.
#pragma once

#include "engine/core/ref.h"
#include "game/world/enemies/enemy_sound.h"
#include "kits/behaviour/shared_variables.h"
#include "kits/behaviour/task.h"

namespace Tolvan {

class PlaySound final : public ActionTask {
public:
    EnemySoundID enemySoundID = EnemySoundID::Idle;
    Shared<float> delayTime = 0.0f;

private:
    void Start() override;
    TaskStatus Update() override;

    Ref<EnemySound> enemySound;
};

} // namespace Tolvan
