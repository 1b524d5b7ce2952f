/*
 * Plays a clip once at the player's node; PlaySingleSound hands its own clip to the shared model
 * for this.
 */
#include "game/framework/general_sounds.h"

#include "engine/audio/audio.h"
#include "game/framework/models_holder.h"

namespace Tolvan {

void GeneralSoundsModel::PlaySound(const AudioClip& clip) const {
    Audio::Instance().PlayOneShot(clip, *Models().playerGO);
}

void PlaySingleSound::Play() const {
    Models().generalSoundsModel->PlaySound(sound);
}

} // namespace Tolvan
