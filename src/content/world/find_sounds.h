// The sounds of what the player breaks, opens and catches in the world. Each is made once, and shared.
#pragma once

#include "engine/audio/audio_clip.h"

namespace Tolvan::FindSounds {

// A knock on a barrel's staves, and the crack of a vase; then the whole thing giving way.
const AudioClip& WoodCrack();
const AudioClip& WoodBurst();
const AudioClip& PotCrack();
const AudioClip& PotShatter();
// A fish pulled out of the water.
const AudioClip& Splash();

} // namespace Tolvan::FindSounds
