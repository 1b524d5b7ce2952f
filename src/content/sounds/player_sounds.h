// The clips of the player's own body: steps, strokes, landings and a blow taken.
#pragma once

#include "engine/audio/audio_clip.h"

namespace Tolvan {

struct PlayerClips {
    AudioClip groundStep1;
    AudioClip groundStep2;
    AudioClip waterStep1;
    AudioClip waterStep2;
    AudioClip waterSwim1;
    AudioClip waterSwim2;
    AudioClip fallGround;
    AudioClip fallWater;
    AudioClip hit;
};

// Synthesised anew by each call.
PlayerClips PlayerSounds();

} // namespace Tolvan
