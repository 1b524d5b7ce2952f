#include "content/player/projectile_sounds.h"

#include "engine/audio/synthesis.h"

namespace Tolvan::ProjectileSounds {

using enum Wave;

// Wood taking a point: a short knock, and the shaft quivering after it.
AudioClip ArrowHit() {
    return Synthesise({
        {.pitch = 150, .glide = 0.5f, .length = 0.08f, .attack = 0.001f, .volume = 0.3f},
        {.wave = Noise, .pitch = 2400, .glide = 0.5f, .length = 0.04f, .attack = 0.001f, .volume = 0.16f},
        {.wave = Band,
         .pitch = 320,
         .resonance = 3,
         .start = 0.02f,
         .length = 0.3f,
         .attack = 0.005f,
         .volume = 0.12f,
         .tremolo = {22, 0.8f}},
    });
}

// The bolt giving way: a soft roar for fire, a cold chime for frost, a crackle for the stun.
AudioClip BoltHit(Bolt kind) {
    if (kind == Bolt::Fire)
        return Synthesise({
            {.wave = Rumble, .pitch = 380, .glide = 0.5f, .length = 0.45f, .attack = 0.01f, .volume = 0.4f},
            {.wave = Noise, .pitch = 1800, .glide = 0.7f, .length = 0.5f, .attack = 0.02f, .volume = 0.12f},
        });
    if (kind == Bolt::Frost)
        return Synthesise({
            {.wave = Noise, .pitch = 5200, .glide = 0.8f, .length = 0.12f, .attack = 0.001f, .volume = 0.14f},
            {.pitch = 1760, .glide = 0.99f, .length = 0.5f, .attack = 0.001f, .volume = 0.1f},
            {.pitch = 2637, .glide = 0.99f, .start = 0.03f, .length = 0.4f, .attack = 0.001f, .volume = 0.07f},
        });
    return Synthesise({
        {.wave = Band,
         .pitch = 2600,
         .resonance = 1.2f,
         .length = 0.35f,
         .attack = 0.002f,
         .volume = 0.2f,
         .tremolo = {40, 0.95f}},
        {.wave = Rumble, .pitch = 300, .glide = 0.6f, .length = 0.15f, .attack = 0.002f, .volume = 0.25f},
    });
}

} // namespace Tolvan::ProjectileSounds
