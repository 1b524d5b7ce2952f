// The sounds of what the player swings: the air that a swing cuts, by the weight of the thing, and what each weapon
// sounds like when it lands. What the struck thing answers is its own sound.
#pragma once

#include "engine/audio/audio_clip.h"

namespace Tolvan::WeaponSounds {

// From 0, a fist, to 1, a heavy club: the heavier, the lower and the longer.
AudioClip Whoosh(float weight);

// Each synthesised anew by each call.
AudioClip AxeHit();
AudioClip PickaxeHit();
AudioClip BladeHit();
AudioClip ClubHit();
AudioClip SpearHit();
AudioClip TorchHit();

} // namespace Tolvan::WeaponSounds
