/*
 * Renders two loops of equal length and two single sounds from short lists of voices. Creak
 * supplies the straining timber and Swell the slow surge under both loops; the other voices are
 * written out in place. Loops go through SynthesiseLoop and single sounds through Synthesise, so
 * the choice has to match how a clip is played. The one random generator has a fixed seed, so the
 * clips do not vary between calls.
 */
#include "content/sounds/cutscene_sounds.h"

#include "engine/audio/synthesis.h"
#include "engine/core/random.h"

namespace Tolvan::CutsceneSounds {
namespace {

using enum Wave;

constexpr float loopSeconds = 9;
constexpr int sampleRate = 12'000;

// Timber under strain sticks and slips, many times a second.
Voice Creak(float start, float pitch, float length, float volume) {
    // The stutter follows the pitch, so that deeper timber slips more slowly: 340 / 14 is about 24
    // times a second, 190 / 14 about 14.
    return {.wave = Band,
            .pitch = pitch,
            .glide = 1.3f,
            .resonance = 25,
            .start = start,
            .length = length,
            .attack = length / 3,
            .hold = length / 2,
            .volume = volume,
            .tremolo = {pitch / 14, 1}};
}

// One rate drives both pitch and loudness, so that they surge together. The rates in use come
// close to whole cycles in 9 seconds, 0.22 giving 1.98 and 0.33 giving 2.97, which brings the ends
// of the loop near each other. Change the length and the rates together.
Voice Swell(float pitch, float rate, float volume) {
    return Throughout(
        loopSeconds,
        {.wave = Rumble, .pitch = pitch, .volume = volume, .vibrato = {rate, 0.45f}, .tremolo = {rate, 0.5f}});
}

} // namespace

AudioClip UnderSail() {
    Recipe recipe{Swell(620, 0.22f, 0.2f), Creak(0.8f, 340, 0.9f, 0.16f), Creak(3.4f, 270, 1.1f, 0.14f),
                  Creak(6.3f, 380, 0.7f, 0.12f)};
    // Three cries and then two, sinking a little with time: 1470 at 2 seconds, 1386 at 7.6. The
    // last is over at 7.94, well inside the loop.
    for (const float gull : {2.0f, 2.4f, 2.75f, 7.2f, 7.6f})
        recipe.push_back({.wave = Triangle,
                          .pitch = 1500 - 15 * gull,
                          .glide = 0.72f,
                          .start = gull,
                          .length = 0.34f,
                          .attack = 0.05f,
                          .hold = 0.15f,
                          .volume = 0.04f,
                          .vibrato = {38, 0.02f}});
    return SynthesiseLoop(recipe, loopSeconds, sampleRate);
}

AudioClip Storm() {
    const Voice rain{.wave = Band, .pitch = 3200, .volume = 0.07f};
    const Voice howl{.wave = Band,
                     .pitch = 560,
                     .resonance = 12,
                     .volume = 0.14f,
                     .vibrato = {0.22f, 0.28f},
                     .tremolo = {0.55f, 0.4f}};
    return SynthesiseLoop({Swell(480, 0.33f, 0.32f), Throughout(loopSeconds, rain), Throughout(loopSeconds, howl),
                           Creak(2.5f, 230, 1.2f, 0.2f), Creak(6.5f, 290, 1, 0.2f)},
                          loopSeconds, sampleRate);
}

AudioClip Thunder() {
    // Crack and roll start together. The crack's 2600 times its glide of 0.12 is 312, close to the
    // roll's 300, so the one passes into the other.
    return Synthesise(
        {
            {.wave = Rumble, .pitch = 2600, .glide = 0.12f, .length = 0.9f, .volume = 0.36f, .tremolo = {23, 0.4f}},
            {.wave = Rumble,
             .pitch = 300,
             .glide = 0.25f,
             .length = 4.2f,
             .attack = 0.2f,
             .hold = 0.4f,
             .volume = 0.6f,
             .vibrato = {5.3f, 0.25f},
             .tremolo = {3.1f, 0.4f}},
        },
        sampleRate);
}

// The keel grinds, strikes, and the planks go one after another.
AudioClip Crash() {
    // The blow's three voices start here and the splinters are counted from here. The two creaks
    // have times of their own and stay put if this moves.
    constexpr float impact = 0.55f;
    Recipe recipe{
        Creak(0, 190, 0.8f, 0.4f),
        {.pitch = 90, .glide = 0.4f, .start = impact, .length = 0.9f, .volume = 0.3f},
        {.wave = Rumble, .pitch = 1100, .glide = 0.1f, .start = impact, .length = 1.8f, .volume = 0.45f},
        {.wave = Band, .pitch = 1900, .glide = 0.5f, .start = impact, .length = 3, .attack = 0.5f, .volume = 0.25f},
        Creak(1.7f, 240, 1.5f, 0.3f),
    };
    RandomGenerator random(1);
    for (int splinter = 0; splinter < 26; ++splinter) {
        // Squared below, which crowds the splinters towards the impact: a draw of 0.5 lands 1.6 *
        // 0.25 = 0.4 seconds after it, so about half fall in the first quarter of the span. It is
        // kept in a variable because two draws would give two different numbers.
        const float lateness = random.Fraction();
        recipe.push_back({.wave = Band,
                          .pitch = random.Between(500, 2400),
                          .resonance = 4,
                          .start = impact + 1.6f * lateness * lateness,
                          .length = random.Between(0.03f, 0.1f),
                          .attack = 0,
                          .volume = random.Between(0.15f, 0.4f)});
    }
    return Synthesise(recipe, sampleRate);
}

} // namespace Tolvan::CutsceneSounds
