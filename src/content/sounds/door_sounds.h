// What a door sounds like as it swings.
#pragma once

#include "engine/audio/audio_clip.h"

namespace Tolvan::DoorSounds {

// Synthesised anew by each call.
AudioClip Creak();

} // namespace Tolvan::DoorSounds
