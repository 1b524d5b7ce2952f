// A mono sound held in memory.
#pragma once

#include <memory>
#include <vector>

namespace Tolvan {

struct Waveform {
    static constexpr int samplesPerSecond = 44'100;

    // Each in [-1, 1].
    std::vector<float> samples;
};

using AudioClip = std::shared_ptr<const Waveform>;

} // namespace Tolvan
