/*
 * Builds five clips, each from a list of voices with its own wave, pitch, timing and volume, mixed
 * by Synthesise. Rustle supplies the leaf sound shared by the chop, the bamboo knock and the
 * falling tree, which differ in its start, length and volume. GatheringSounds runs the five makers
 * and returns their clips by value.
 */
#include "content/world/gathering_sounds.h"

#include "engine/audio/synthesis.h"

namespace Tolvan {
namespace {

using enum Wave;

Voice Rustle(float start, float length, float volume) {
    return {.wave = Band,
            .pitch = 3400,
            .glide = 0.8f,
            .resonance = 0.9f,
            .start = start,
            .length = length,
            .attack = 0.06f,
            .volume = volume,
            .tremolo = {23, 0.6f}};
}

AudioClip Chop() {
    return Synthesise({
        {.pitch = 190, .glide = 0.55f, .length = 0.12f, .attack = 0.002f, .volume = 0.35f},
        {.wave = Band, .pitch = 900, .glide = 0.7f, .resonance = 3, .length = 0.09f, .attack = 0.001f, .volume = 0.4f},
        {.wave = Noise, .pitch = 2500, .glide = 0.5f, .length = 0.06f, .attack = 0.001f, .volume = 0.2f},
        Rustle(0.05f, 0.45f, 0.09f),
    });
}

// A hollow cane rings a little.
AudioClip BambooKnock() {
    return Synthesise({
        {.wave = Triangle, .pitch = 520, .glide = 0.93f, .length = 0.16f, .attack = 0.001f, .volume = 0.28f},
        {.wave = Band, .pitch = 1400, .resonance = 5, .length = 0.11f, .attack = 0.001f, .volume = 0.25f},
        Rustle(0.04f, 0.35f, 0.08f),
    });
}

AudioClip Clink() {
    return Synthesise({
        {.wave = Triangle, .pitch = 1850, .glide = 0.98f, .length = 0.22f, .attack = 0.001f, .volume = 0.18f},
        {.pitch = 2930, .length = 0.14f, .attack = 0.001f, .volume = 0.1f},
        {.wave = Noise, .pitch = 4200, .glide = 0.4f, .length = 0.05f, .attack = 0.001f, .volume = 0.25f},
        {.wave = Rumble, .pitch = 700, .length = 0.1f, .attack = 0.002f, .volume = 0.2f},
    });
}

// Three stages share one timeline: the creak runs from 0 to 0.7 s, the crown's rustle takes over
// at 0.6 and the thump lands at 1.6. The two thump voices and the last Rustle at 1.62 belong
// together, so a later landing means moving all three.
AudioClip TreeFall() {
    return Synthesise({
        {.wave = Band,
         .pitch = 380,
         .glide = 0.7f,
         .resonance = 6,
         .length = 0.7f,
         .attack = 0.05f,
         .volume = 0.12f,
         .vibrato = {11, 0.08f}},
        Rustle(0.6f, 1.2f, 0.14f),
        {.wave = Band, .pitch = 1200, .glide = 0.5f, .start = 0.7f, .length = 0.9f, .attack = 0.5f, .volume = 0.1f},
        {.pitch = 70, .glide = 0.6f, .start = 1.6f, .length = 0.5f, .attack = 0.004f, .volume = 0.45f},
        {.wave = Rumble, .pitch = 420, .glide = 0.4f, .start = 1.6f, .length = 0.7f, .attack = 0.004f, .volume = 0.4f},
        Rustle(1.62f, 0.6f, 0.12f),
    });
}

AudioClip RockBreak() {
    Recipe recipe{
        {.wave = Rumble, .pitch = 500, .glide = 0.45f, .length = 0.55f, .attack = 0.003f, .volume = 0.42f},
        {.pitch = 95, .glide = 0.6f, .length = 0.3f, .attack = 0.003f, .volume = 0.3f},
    };
    // Pebbles, settling.
    for (int i = 0; i < 6; ++i) {
        // The i % 3 term makes the spacing uneven: the pebbles start at 0.12, 0.23, 0.34, 0.39,
        // 0.50 and 0.61 s, so the fourth follows close on the third.
        const float at = 0.12f + 0.09f * static_cast<float>(i) + 0.02f * static_cast<float>(i % 3);
        // Later pebbles are lower and quieter, from pitch 3000 and volume 0.16 down to 1750 and
        // 0.06. The volume would reach zero at i = 8, which limits how far the count can be
        // raised.
        recipe.push_back({.wave = Noise,
                          .pitch = 3000 - 250 * static_cast<float>(i),
                          .glide = 0.5f,
                          .start = at,
                          .length = 0.05f,
                          .attack = 0.001f,
                          .volume = 0.16f - 0.02f * static_cast<float>(i)});
    }
    return Synthesise(recipe);
}

} // namespace

GatheringClips GatheringSounds() {
    return {.chop = Chop(),
            .bambooKnock = BambooKnock(),
            .clink = Clink(),
            .treeFall = TreeFall(),
            .rockBreak = RockBreak()};
}

} // namespace Tolvan
