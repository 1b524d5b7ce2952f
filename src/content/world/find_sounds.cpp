/*
 * Builds one-shot effects from short synthesised layers. Each function keeps its clip in a static
 * of its own, so the synthesis runs at the first call and later calls return the same object. The
 * fuller sounds first send their base layers through a helper that adds a spray of small ticks,
 * seeded so that it comes out the same each time.
 */
#include "content/world/find_sounds.h"

#include "engine/audio/synthesis.h"
#include "engine/core/random.h"

namespace Tolvan::FindSounds {
namespace {

using enum Wave;

// Many short ticks scattered over a moment: splinters, shards or drops.
Recipe Scatter(Recipe recipe, int count, float pitch, float seconds, Wave wave, float volume) {
    // The seed rests on pitch and count alone, so equal arguments give equal ticks: WoodBurst
    // seeds with 1500 * 7 + 14 = 10514.
    RandomGenerator random(static_cast<std::uint64_t>(pitch * 7 + static_cast<float>(count)));
    // The draws are made in the order of the fields, so adding or moving one changes each sound
    // scattered here. The seconds bound where a tick starts, not where it ends: one that starts at
    // 0.45 may sound until 0.53.
    for (int i = 0; i < count; ++i)
        recipe.push_back({.wave = wave,
                          .pitch = pitch * random.Between(0.7f, 1.6f),
                          .glide = random.Between(0.8f, 2.0f),
                          .resonance = 2.5f,
                          .start = random.Between(0.01f, seconds),
                          .length = random.Between(0.03f, 0.08f),
                          .volume = volume * random.Between(0.5f, 1)});
    return recipe;
}

} // namespace

const AudioClip& WoodCrack() {
    static const AudioClip clip = Synthesise({
        {.wave = Triangle, .pitch = 190, .glide = 0.7f, .length = 0.16f, .attack = 0.002f, .volume = 0.3f},
        {.wave = Rumble, .pitch = 900, .glide = 0.5f, .length = 0.08f, .attack = 0.001f, .volume = 0.3f},
        {.wave = Band, .pitch = 2300, .resonance = 1.6f, .start = 0.01f, .length = 0.1f, .volume = 0.12f},
    });
    return clip;
}

const AudioClip& WoodBurst() {
    static const AudioClip clip = Synthesise(Scatter(
        {
            {.wave = Triangle, .pitch = 140, .glide = 0.5f, .length = 0.3f, .attack = 0.002f, .volume = 0.32f},
            {.wave = Rumble, .pitch = 700, .glide = 0.4f, .length = 0.35f, .attack = 0.002f, .volume = 0.35f},
        },
        14, 1500, 0.45f, Band, 0.12f));
    return clip;
}

const AudioClip& PotCrack() {
    static const AudioClip clip = Synthesise({
        {.wave = Sine, .pitch = 1250, .glide = 0.9f, .length = 0.12f, .attack = 0.001f, .volume = 0.16f},
        {.wave = Noise, .pitch = 3200, .length = 0.06f, .attack = 0.001f, .volume = 0.2f},
        {.wave = Rumble, .pitch = 500, .glide = 0.6f, .length = 0.1f, .volume = 0.18f},
    });
    return clip;
}

const AudioClip& PotShatter() {
    static const AudioClip clip = Synthesise(Scatter(
        {
            {.wave = Rumble, .pitch = 450, .glide = 0.5f, .length = 0.25f, .attack = 0.002f, .volume = 0.3f},
            {.wave = Noise, .pitch = 4200, .length = 0.12f, .attack = 0.001f, .volume = 0.18f},
        },
        18, 2800, 0.5f, Sine, 0.07f));
    return clip;
}

const AudioClip& Splash() {
    static const AudioClip clip = Synthesise(Scatter(
        {
            {.wave = Band, .pitch = 520, .glide = 2.2f, .resonance = 2, .length = 0.3f, .attack = 0.015f},
            {.wave = Band, .pitch = 2600, .start = 0.04f, .length = 0.5f, .attack = 0.05f, .volume = 0.14f},
        },
        10, 760, 0.4f, Sine, 0.05f));
    return clip;
}

} // namespace Tolvan::FindSounds
