// What arrows and rune bolts sound like as they strike. What the struck thing answers is its own sound.
#pragma once

#include "engine/audio/audio_clip.h"

namespace Tolvan::ProjectileSounds {

enum class Bolt { Fire, Frost, Stun };

// Each synthesised anew by each call.
AudioClip ArrowHit();
AudioClip BoltHit(Bolt kind);

} // namespace Tolvan::ProjectileSounds
