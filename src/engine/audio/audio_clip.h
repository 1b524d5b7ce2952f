// A mono sound held in memory.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Tolvan {

struct Waveform {
    static constexpr float fullScale = 32'767;

    int samplesPerSecond;
    std::vector<std::int16_t> samples;

    double Duration() const { return static_cast<double>(samples.size()) / samplesPerSecond; }
};

using AudioClip = std::shared_ptr<const Waveform>;

} // namespace Tolvan
