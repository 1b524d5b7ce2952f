/*
 * Finds the enemy's voice below the owner and starts a delayed sound on it, then succeeds at once
 * without waiting for the sound, even when no voice is found.
 */
#include "game/world/enemies/tasks/play_sound.h"

#include "engine/core/log.h"
#include "engine/core/routine.h"

namespace Tolvan {
namespace {

Routine SayLater(Ref<EnemySound> voice, EnemySoundID id, float delay) {
    co_await Seconds(delay);
    // The voice may be gone once the delay is over.
    if (const EnemySound* sound = voice.Get()) sound->PlaySound(id);
}

} // namespace

void PlaySound::Start() {
    enemySound = Owner().FindBelow<EnemySound>();
}

TaskStatus PlaySound::Update() {
    EnemySound* voice = enemySound.Get();
    if (!voice)
        Log::Info("EnemySound is not found");
    else
        voice->StartRoutine(SayLater(enemySound, enemySoundID, delayTime.Value()));
    return TaskStatus::Success;
}

} // namespace Tolvan
