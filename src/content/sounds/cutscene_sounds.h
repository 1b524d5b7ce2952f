// The sounds of the storm and the wreck. Each call synthesises its clip anew.
#pragma once

#include "engine/audio/audio_clip.h"

namespace Tolvan::CutsceneSounds {

// Loops.
AudioClip UnderSail();
AudioClip Storm();

AudioClip Thunder();
AudioClip Crash();

} // namespace Tolvan::CutsceneSounds
