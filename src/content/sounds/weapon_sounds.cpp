#include "content/sounds/weapon_sounds.h"

#include "engine/audio/synthesis.h"

namespace Tolvan::WeaponSounds {
namespace {

using enum Wave;

// A knock of the handle in the palm under every hit, so that the weapon is felt before it is heard.
Voice Knock(float pitch, float volume) {
    return {.pitch = pitch, .glide = 0.5f, .length = 0.09f, .attack = 0.002f, .volume = volume};
}

} // namespace

// Air through a narrow band that rises as the swing speeds up and falls away after.
AudioClip Whoosh(float weight) {
    const float pitch = 900 - 450 * weight;
    const float length = 0.22f + 0.2f * weight;
    return Synthesise({
        {.wave = Band,
         .pitch = pitch,
         .glide = 1.8f,
         .resonance = 1.4f,
         .length = length,
         .attack = length * 0.6f,
         .hold = length * 0.65f,
         .volume = 0.16f + 0.08f * weight},
        {.wave = Band,
         .pitch = pitch * 2.6f,
         .glide = 1.5f,
         .resonance = 0.9f,
         .start = length * 0.15f,
         .length = length * 0.8f,
         .attack = length * 0.45f,
         .volume = 0.05f},
    });
}

// Stone or iron biting into grain: a dull thunk with a short crack.
AudioClip AxeHit() {
    return Synthesise({
        Knock(140, 0.3f),
        {.wave = Rumble, .pitch = 700, .glide = 0.45f, .length = 0.16f, .attack = 0.002f, .volume = 0.38f},
        {.wave = Noise, .pitch = 2600, .glide = 0.6f, .length = 0.05f, .attack = 0.001f, .volume = 0.14f},
    });
}

// A point on rock: a bright clink that rings a little.
AudioClip PickaxeHit() {
    return Synthesise({
        Knock(180, 0.22f),
        {.wave = Noise, .pitch = 3800, .glide = 0.7f, .length = 0.06f, .attack = 0.001f, .volume = 0.2f},
        {.pitch = 2150, .glide = 0.98f, .length = 0.35f, .attack = 0.001f, .volume = 0.1f, .tremolo = {28, 0.3f}},
        {.pitch = 3420, .glide = 0.98f, .length = 0.22f, .attack = 0.001f, .volume = 0.05f},
    });
}

// An edge that cuts and rings briefly.
AudioClip BladeHit() {
    return Synthesise({
        {.wave = Band,
         .pitch = 3000,
         .glide = 0.6f,
         .resonance = 1.5f,
         .length = 0.12f,
         .attack = 0.002f,
         .volume = 0.2f},
        {.wave = Rumble, .pitch = 500, .glide = 0.5f, .length = 0.12f, .attack = 0.002f, .volume = 0.25f},
        {.pitch = 1480, .glide = 0.99f, .start = 0.005f, .length = 0.3f, .attack = 0.002f, .volume = 0.07f},
    });
}

// Heavy wood on something that gives: low and short.
AudioClip ClubHit() {
    return Synthesise({
        Knock(95, 0.42f),
        {.wave = Rumble, .pitch = 420, .glide = 0.4f, .length = 0.2f, .attack = 0.002f, .volume = 0.42f},
    });
}

// A light shaft: a hollow tock.
AudioClip SpearHit() {
    return Synthesise({
        Knock(210, 0.2f),
        {.wave = Band, .pitch = 880, .glide = 0.7f, .resonance = 4, .length = 0.12f, .attack = 0.002f, .volume = 0.25f},
        {.wave = Noise, .pitch = 2200, .glide = 0.6f, .length = 0.04f, .attack = 0.001f, .volume = 0.1f},
    });
}

// A thud, and the flame shaken into sparks.
AudioClip TorchHit() {
    return Synthesise({
        Knock(120, 0.3f),
        {.wave = Rumble, .pitch = 600, .glide = 0.5f, .length = 0.14f, .attack = 0.002f, .volume = 0.3f},
        {.wave = Noise,
         .pitch = 3000,
         .start = 0.03f,
         .length = 0.3f,
         .attack = 0.02f,
         .volume = 0.07f,
         .tremolo = {34, 0.9f}},
    });
}

} // namespace Tolvan::WeaponSounds
