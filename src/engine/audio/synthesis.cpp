#include "engine/audio/synthesis.h"

#include "engine/core/random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Tolvan {
namespace {

constexpr float loudestSample = 0.9f;
constexpr float fullTurn = 2 * std::numbers::pi_v<float>;

std::size_t SampleCount(float seconds) {
    return static_cast<std::size_t>(seconds * Waveform::samplesPerSecond);
}

class Oscillator {
public:
    float Next(Wave wave, float pitch) {
        const float step = pitch / Waveform::samplesPerSecond;
        phase = std::fmod(phase + step, 1.0f);
        switch (wave) {
        case Wave::Sine: return std::sin(fullTurn * phase);
        case Wave::Triangle: return 4 * std::abs(phase - 0.5f) - 1;
        case Wave::Noise: return filtered += (noise.Between(-1, 1) - filtered) * (1 - std::exp(-fullTurn * step));
        }
        return 0;
    }

private:
    RandomGenerator noise{1};
    float phase = 0;
    float filtered = 0;
};

void MixIn(const Voice& voice, std::vector<float>& mix) {
    const std::size_t first = SampleCount(voice.start);
    const std::size_t count = SampleCount(voice.length);
    const auto attackCount = static_cast<float>(SampleCount(voice.attack) + 1);
    mix.resize(std::max(mix.size(), first + count));

    Oscillator oscillator;
    for (std::size_t i = 0; i < count; ++i) {
        const float progress = static_cast<float>(i) / static_cast<float>(count);
        const float envelope = std::min(static_cast<float>(i) / attackCount, 1.0f) * std::pow(1 - progress, 3.0f);
        const float pitch = voice.pitch * std::pow(voice.glide, progress);
        mix[first + i] += voice.volume * envelope * oscillator.Next(voice.wave, pitch);
    }
}

} // namespace

AudioClip Synthesise(const std::vector<Voice>& recipe) {
    Waveform mix;
    for (const Voice& voice : recipe) MixIn(voice, mix.samples);

    float peak = loudestSample;
    for (const float sample : mix.samples) peak = std::max(peak, std::abs(sample));
    for (float& sample : mix.samples) sample *= loudestSample / peak;
    return std::make_shared<const Waveform>(std::move(mix));
}

} // namespace Tolvan
