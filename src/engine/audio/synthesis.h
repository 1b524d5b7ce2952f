// Makes clips from recipes: a few voices, each an oscillator or noise through a filter and an envelope.
#pragma once

#include "engine/audio/audio_clip.h"

#include <vector>

namespace Tolvan {

enum class Wave {
    Sine,
    Triangle,
    // Noise that thins out gently above the pitch: a scuff, a tick.
    Noise,
    // Noise with nothing above the pitch: a thud, thunder.
    Rumble,
    // Noise around the pitch: a splash, a rustle or, with much resonance, a whistle.
    Band,
};

// A regular wavering: so many times a second, by such a fraction.
struct Wobble {
    float rate = 0;
    float depth = 0;
};

// Swells over its attack, and from the end of its hold dies away to nothing at its end. Times are in seconds.
struct Voice {
    Wave wave = Wave::Sine;
    // In hertz.
    float pitch = 440;
    // What the pitch is multiplied by, from start to end.
    float glide = 1;
    // For a rumble or a band: how much its filter rings at the pitch. It is as loud whatever this is.
    float resonance = 0.7f;
    float start = 0;
    float length = 0.2f;
    // These two both count from its start.
    float attack = 0.004f;
    float hold = 0;
    float volume = 0.3f;
    // Of the pitch, and of the volume.
    Wobble vibrato;
    Wobble tremolo;
};

using Recipe = std::vector<Voice>;

// A clip holds no pitch above half its rate. A dull sound loses nothing at a lower one, and costs less.
inline constexpr int usualSampleRate = 22'050;

// The same recipe always gives the same clip. A mix that would clip is turned down as a whole.
AudioClip Synthesise(const Recipe& recipe, int samplesPerSecond = usualSampleRate);

// What runs past the end comes in again at the start, so the loop has no seam.
AudioClip SynthesiseLoop(const Recipe& recipe, float seconds, int samplesPerSecond = usualSampleRate);

// The noise, made to last evenly all the way round a loop. Its wobbles are tuned to come round with it.
Voice Throughout(float loopSeconds, Voice noise);

} // namespace Tolvan
