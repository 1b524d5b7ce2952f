// The loops that tell one place from another. Each call synthesises its clip anew: make one, and share it.
#pragma once

#include "engine/audio/audio_clip.h"

namespace Tolvan::AmbientSounds {

AudioClip Surf();
AudioClip Birds();
AudioClip Insects();
AudioClip SwampByDay();
AudioClip SwampByNight();
AudioClip Wind();
AudioClip Fire();

} // namespace Tolvan::AmbientSounds
