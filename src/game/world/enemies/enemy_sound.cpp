/*
 * Looks up the clip for a sound id and plays it once on the enemy's source, skipping whatever is
 * missing.
 */
#include "game/world/enemies/enemy_sound.h"

namespace Tolvan {

void EnemySound::Created() {
    if (!audioSource) audioSource = GetNode().Get<AudioSource>();
}

void EnemySound::PlaySound(EnemySoundID id) const {
    const auto found = enemySounds.find(id);
    if (found == enemySounds.end() || !found->second || !audioSource) return;
    audioSource->PlayOneShot(found->second);
}

} // namespace Tolvan
