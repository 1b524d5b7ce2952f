// Makes clips from recipes: a few voices, each an oscillator or noise through a filter and an envelope.
#pragma once

#include "engine/audio/audio_clip.h"

#include <vector>

namespace Tolvan {

enum class Wave { Sine, Triangle, Noise };

// Swells over its attack, then dies away to nothing at its end. Times are in seconds.
struct Voice {
    Wave wave = Wave::Sine;
    // In hertz. For noise, the pitch above which it is filtered away.
    float pitch = 440;
    // What the pitch is multiplied by, from start to end.
    float glide = 1;
    float start = 0;
    float length = 0.2f;
    float attack = 0.004f;
    float volume = 0.3f;
};

// The same recipe always gives the same clip. A mix that would clip is turned down as a whole.
AudioClip Synthesise(const std::vector<Voice>& recipe);

} // namespace Tolvan
