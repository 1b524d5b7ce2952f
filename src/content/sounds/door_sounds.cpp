#include "content/sounds/door_sounds.h"

#include "engine/audio/synthesis.h"

namespace Tolvan::DoorSounds {

// Dry wood on a dry pin: a rasp that stutters as it rises and sags, and a thin squeal over it.
AudioClip Creak() {
    return Synthesise({
        {.wave = Wave::Band,
         .pitch = 340,
         .glide = 1.35f,
         .resonance = 3.5f,
         .length = 0.42f,
         .attack = 0.04f,
         .hold = 0.3f,
         .volume = 0.22f,
         .vibrato = {6, 0.06f},
         .tremolo = {34, 0.75f}},
        {.wave = Wave::Triangle,
         .pitch = 720,
         .glide = 1.25f,
         .start = 0.06f,
         .length = 0.3f,
         .attack = 0.05f,
         .volume = 0.05f,
         .vibrato = {9, 0.04f},
         .tremolo = {22, 0.6f}},
    });
}

} // namespace Tolvan::DoorSounds
