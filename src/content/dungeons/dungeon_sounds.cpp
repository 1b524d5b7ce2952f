#include "content/dungeons/dungeon_sounds.h"

#include "engine/audio/synthesis.h"
#include "engine/core/random.h"

namespace Tolvan::DungeonSounds {

using enum Wave;

AudioClip Clunk() {
    return Synthesise({
        {.wave = Rumble, .pitch = 180, .glide = 0.6f, .resonance = 1.2f, .length = 0.18f, .volume = 0.4f},
        {.wave = Noise, .pitch = 2400, .length = 0.05f, .volume = 0.12f},
        {.wave = Triangle, .pitch = 320, .glide = 0.8f, .start = 0.03f, .length = 0.12f, .volume = 0.1f},
    });
}

AudioClip Grind() {
    constexpr float seconds = 1.2f;
    return SynthesiseLoop(
        {Throughout(
             seconds,
             {.wave = Rumble, .pitch = 140, .resonance = 1.6f, .volume = 0.22f, .tremolo = {.rate = 7, .depth = 0.5f}}),
         Throughout(
             seconds,
             {.wave = Band, .pitch = 900, .resonance = 0.8f, .volume = 0.05f, .tremolo = {.rate = 11, .depth = 0.6f}})},
        seconds);
}

AudioClip Gong() {
    return Synthesise({
        {.wave = Sine,
         .pitch = 196,
         .length = 3,
         .attack = 0.005f,
         .volume = 0.3f,
         .tremolo = {.rate = 3, .depth = 0.2f}},
        {.wave = Sine, .pitch = 293, .length = 2.2f, .attack = 0.005f, .volume = 0.14f},
        {.wave = Sine, .pitch = 523, .length = 1.2f, .attack = 0.005f, .volume = 0.08f},
        {.wave = Rumble, .pitch = 120, .length = 0.25f, .volume = 0.2f},
    });
}

AudioClip Drips() {
    constexpr float seconds = 9.7f;
    RandomGenerator random{97};
    Recipe recipe{Throughout(seconds, {.wave = Rumble, .pitch = 70, .resonance = 0.5f, .volume = 0.04f})};
    for (int drop = 0; drop < 14; ++drop) {
        const float pitch = random.Between(900, 1700);
        recipe.push_back({.wave = Sine,
                          .pitch = pitch,
                          .glide = 1.6f,
                          .start = random.Between(0, seconds),
                          .length = 0.07f,
                          .attack = 0.002f,
                          .volume = random.Between(0.03f, 0.1f)});
    }
    return SynthesiseLoop(recipe, seconds);
}

} // namespace Tolvan::DungeonSounds
