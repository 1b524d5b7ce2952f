// The sounds of the dungeons' machinery and of their depths. Each call synthesises its clip anew: make one a scene.
#pragma once

#include "engine/audio/audio_clip.h"

namespace Tolvan::DungeonSounds {

// A lever thrown home.
AudioClip Clunk();
// Stone or iron dragged along, for as long as a gate moves.
AudioClip Grind();
AudioClip Gong();
// Water falling from the roof into pools, now near, now far, as a loop.
AudioClip Drips();

} // namespace Tolvan::DungeonSounds
