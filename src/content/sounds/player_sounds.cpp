/*
 * Synthesises the sounds of the player's body and returns them as one PlayerClips. Dry sounds go
 * straight to Synthesise; wet ones pass through WithBubbles, which adds random bubbles to a splash
 * before rendering it. Steps and strokes take a tone that scales their pitches, and each is
 * rendered at two tones.
 */
#include "content/sounds/player_sounds.h"

#include "engine/audio/synthesis.h"
#include "engine/core/random.h"

namespace Tolvan {
namespace {

using enum Wave;

// A bubble rings upwards as it reaches the surface; a handful of them is what makes noise sound wet.
AudioClip WithBubbles(Recipe recipe, int count, float pitch, float seconds) {
    // Seeded with the pitch cut to a whole number, so a sound is the same on each run while the
    // two feet get different bubbles, one from 800 and the other from 680.
    RandomGenerator random(static_cast<std::uint64_t>(pitch));
    // Values in braces are evaluated in the order written, which fixes the order of the five
    // draws. The latest start, seconds, has to be above 0.04. A pitch of 800 spreads the bubbles
    // from 480 to 1520.
    for (int i = 0; i < count; ++i)
        recipe.push_back({.pitch = pitch * random.Between(0.6f, 1.9f),
                          .glide = random.Between(1.4f, 2.2f),
                          .start = random.Between(0.04f, seconds),
                          .length = random.Between(0.04f, 0.09f),
                          .volume = random.Between(0.025f, 0.07f)});
    return Synthesise(recipe);
}

// The heel, and then the sole rolling over grit. The tone tells the left foot from the right.
AudioClip GroundStep(float tone) {
    // At a tone of 0.86 the heel drops from 120 to about 103, and the grit follows after 0.026
    // seconds instead of 0.03.
    return Synthesise({
        {.pitch = 120 * tone, .glide = 0.6f, .length = 0.09f, .volume = 0.13f},
        {.wave = Rumble, .pitch = 520 * tone, .glide = 0.5f, .length = 0.12f, .attack = 0.006f, .volume = 0.22f},
        {.wave = Band,
         .pitch = 1700 * tone,
         .glide = 0.7f,
         .resonance = 1.2f,
         .start = 0.03f * tone,
         .length = 0.17f,
         .attack = 0.025f,
         .volume = 0.1f,
         .tremolo = {70 * tone, 0.5f}},
    });
}

AudioClip WaterStep(float tone) {
    const Recipe splash{
        {.wave = Band, .pitch = 420 * tone, .glide = 2.4f, .resonance = 2, .length = 0.22f, .attack = 0.02f},
        {.wave = Band, .pitch = 2400 * tone, .start = 0.03f, .length = 0.36f, .attack = 0.05f, .volume = 0.12f},
    };
    // A bubble starts by 0.3 and lasts at most 0.09, so it is over by 0.39, just as the splash is.
    // Shorten the splash alone, and bubbles would ring on after it.
    return WithBubbles(splash, 7, 800 * tone, 0.3f);
}

AudioClip Stroke(float tone) {
    // The higher band enters 0.15 seconds late, and both end at 0.8, so the stroke opens low and
    // gains its hiss on the way.
    const Recipe swish{
        {.wave = Band, .pitch = 300 * tone, .glide = 2.6f, .resonance = 1.8f, .length = 0.8f, .attack = 0.25f},
        {.wave = Band, .pitch = 1800 * tone, .start = 0.15f, .length = 0.65f, .attack = 0.2f, .volume = 0.1f},
    };
    return WithBubbles(swish, 9, 560 * tone, 0.65f);
}

AudioClip Landing() {
    // The second, softer rumble comes 0.06 seconds after the first, as when one foot lands behind
    // the other.
    return Synthesise({
        {.pitch = 115, .glide = 0.45f, .length = 0.2f, .volume = 0.32f},
        {.wave = Rumble, .pitch = 600, .glide = 0.3f, .length = 0.22f, .volume = 0.35f},
        {.wave = Rumble, .pitch = 450, .start = 0.06f, .length = 0.12f, .volume = 0.2f},
        {.wave = Band, .pitch = 1600, .glide = 0.6f, .length = 0.3f, .attack = 0.02f, .volume = 0.12f},
    });
}

AudioClip Plunge() {
    // The slap comes at once, the low gulp 0.03 seconds later and the spray last. The spray ends
    // at 0.9, after the latest bubble, which is over by 0.84.
    const Recipe splash{
        {.pitch = 95, .glide = 2.4f, .start = 0.03f, .length = 0.22f, .attack = 0.02f, .volume = 0.25f},
        {.wave = Band, .pitch = 1300, .glide = 0.35f, .length = 0.4f, .attack = 0.008f, .volume = 0.42f},
        {.wave = Band, .pitch = 2800, .start = 0.1f, .length = 0.8f, .attack = 0.12f, .volume = 0.17f},
    };
    return WithBubbles(splash, 18, 680, 0.75f);
}

// A thump, and the breath that it knocks out.
AudioClip Blow() {
    Recipe recipe{
        {.pitch = 150, .glide = 0.35f, .length = 0.18f, .attack = 0.002f, .volume = 0.4f},
        {.wave = Rumble, .pitch = 1500, .glide = 0.2f, .length = 0.1f, .attack = 0.002f, .volume = 0.45f},
        {.wave = Triangle, .pitch = 175, .glide = 0.65f, .start = 0.04f, .length = 0.28f, .attack = 0.03f},
    };
    // Two bands over the triangle tone, starting with it, give it the colour of a voice. Dividing
    // by the pitch keeps the upper one quieter: 110 / 620 is about 0.18, 110 / 1100 is 0.1.
    for (const float formant : {620.0f, 1100.0f})
        recipe.push_back({.wave = Band,
                          .pitch = formant,
                          .glide = 0.8f,
                          .resonance = 7,
                          .start = 0.04f,
                          .length = 0.3f,
                          .attack = 0.03f,
                          .volume = 110 / formant});
    return Synthesise(recipe);
}

} // namespace

PlayerClips PlayerSounds() {
    // The initialisers keep the order of the fields in PlayerClips. Tones from 0.84 to 0.86 lie
    // about three semitones below 1, which tells the second clip of a pair from the first.
    return {
        .groundStep1 = GroundStep(1),
        .groundStep2 = GroundStep(0.86f),
        .waterStep1 = WaterStep(1),
        .waterStep2 = WaterStep(0.85f),
        .waterSwim1 = Stroke(1),
        .waterSwim2 = Stroke(0.84f),
        .fallGround = Landing(),
        .fallWater = Plunge(),
        .hit = Blow(),
    };
}

} // namespace Tolvan
