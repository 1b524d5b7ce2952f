/*
 * Turns a recipe into 16-bit samples. Each voice gets an oscillator of its own, and MixIn adds it
 * block by block to one shared float mix: the pitch is fixed within a block, while the volume runs
 * in a straight line across it. Synthesise only works out a length and hands over to
 * SynthesiseLoop, so both kinds of clip take the same path. The scale is chosen after the last
 * voice is in, because it depends on the peak of the whole mix.
 */
#include "engine/audio/synthesis.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Tolvan {
namespace {

constexpr float loudestSample = 0.9f;
constexpr float pi = std::numbers::pi_v<float>;

// Pitch and volume are worked out once a block, which is most of what keeps a launch short.
constexpr std::size_t blockSize = 32;
using Block = std::array<float, blockSize>;

// Within a thousandth of the sine, for a phase from 0 to 1.
float SineOfTurn(float phase) {
    // This falls from 1 to -1 over the turn. At phase 0.25 it is 0.5, so the parabola is 4 * 0.5 *
    // 0.5 = 1 and the result is 0.775 + 0.225 = 1.
    const float x = 1 - 2 * phase;
    const float parabola = 4 * x * (1 - std::abs(x));
    return parabola * (0.775f + 0.225f * std::abs(parabola));
}

float Swing(Wobble wobble, float time) {
    const float turns = wobble.rate * time;
    return wobble.depth == 0 ? 0 : wobble.depth * SineOfTurn(turns - std::floor(turns));
}

float VolumeAt(const Voice& voice, float time) {
    if (time >= voice.length) return 0;
    const float swell = time < voice.attack ? time / voice.attack : 1;
    // A hold at or past the length cannot divide by zero, as the function has returned by then.
    // The fall is cubed below: halfway through it an eighth of the volume is left.
    const float left = time > voice.hold ? (voice.length - time) / (voice.length - voice.hold) : 1;
    return voice.volume * swell * left * left * left * (1 + Swing(voice.tremolo, time)) / (1 + voice.tremolo.depth);
}

class Oscillator {
public:
    explicit Oscillator(std::uint32_t seed) : noise(seed * 2'654'435'761U) {}

    // The step is the pitch, in turns a sample.
    void Fill(Block& block, const Voice& voice, float step) {
        switch (voice.wave) {
        case Wave::Sine:
            for (float& sample : block) sample = SineOfTurn(NextPhase(step));
            break;
        case Wave::Triangle:
            for (float& sample : block) sample = 4 * std::abs(NextPhase(step) - 0.5f) - 1;
            break;
        case Wave::Noise: FillSmoothed(block, 1 - std::exp(-2 * pi * step)); break;
        case Wave::Rumble:
        case Wave::Band: FillResonant(block, voice, step); break;
        }
    }

private:
    float NextPhase(float step) {
        phase += step;
        // One subtraction is enough, since MixIn caps the step at 0.45.
        if (phase >= 1) phase -= 1;
        return phase;
    }

    float NextNoise() {
        noise = noise * 1'664'525U + 1'013'904'223U;
        return static_cast<float>(static_cast<std::int32_t>(noise)) * 0x1p-31f;
    }

    void FillSmoothed(Block& block, float follow) {
        for (float& sample : block) sample = low += (NextNoise() - low) * follow;
    }

    // A state-variable filter, which stays stable while its pitch moves.
    void FillResonant(Block& block, const Voice& voice, float step) {
        // The tangent shoots up as the step nears 0.5, hence the cap in MixIn. The step must also
        // be above 0, because makeUp divides by the tuning.
        const float tuning = std::tan(pi * step);
        const float feedback = 1 / (1 + tuning * (tuning + 1 / voice.resonance));
        const float makeUp = 0.6f / std::sqrt(voice.resonance * tuning * feedback);
        const bool isBand = voice.wave == Wave::Band;
        for (float& sample : block) {
            const float bandNow = feedback * (band + tuning * (NextNoise() - low));
            const float lowNow = low + tuning * bandNow;
            // The two states outlive the call, so the filter runs on from one block to the next
            // without a jump.
            band = 2 * bandNow - band;
            low = 2 * lowNow - low;
            sample = makeUp * (isBand ? bandNow : lowNow);
        }
    }

    std::uint32_t noise;
    float phase = 0;
    float band = 0;
    float low = 0;
};

// The mix is a ring.
void MixIn(const Voice& voice, Oscillator oscillator, float rate, std::vector<float>& mix) {
    constexpr float highestStep = 0.45f;
    const float blockSeconds = blockSize / rate;
    // Spreads the glide evenly in ratio: 0.2 seconds at 22,050 samples a second is about 137.8
    // blocks, so each multiplies the pitch by the glide to the power 1 / 137.8.
    const float glidePerBlock = std::pow(voice.glide, blockSeconds / voice.length);
    const auto blockCount = static_cast<int>(std::ceil(voice.length / blockSeconds));

    // The mix must hold at least one sample, or this remainder is undefined.
    std::size_t place = static_cast<std::size_t>(voice.start * rate) % mix.size();
    float step = voice.pitch / rate;
    float volume = 0;
    Block block;
    for (int i = 1; i <= blockCount; ++i, step *= glidePerBlock) {
        // The time at the block's end, which the volume climbs or falls towards. The count is
        // rounded up, so the last block heads for 0 and the voice ends without a click.
        const float time = static_cast<float>(i) * blockSeconds;
        oscillator.Fill(block, voice, std::min(step * (1 + Swing(voice.vibrato, time)), highestStep));
        const float rise = (VolumeAt(voice, time) - volume) / blockSize;
        for (const float sample : block) {
            mix[place] += volume * sample;
            volume += rise;
            if (++place == mix.size()) place = 0;
        }
    }
}

} // namespace

AudioClip Synthesise(const Recipe& recipe, int samplesPerSecond) {
    float end = 0;
    for (const Voice& voice : recipe) end = std::max(end, voice.start + voice.length);
    // With room for the last block, nothing comes round again.
    return SynthesiseLoop(recipe, end + (blockSize + 2) / static_cast<float>(samplesPerSecond), samplesPerSecond);
}

AudioClip SynthesiseLoop(const Recipe& recipe, float seconds, int samplesPerSecond) {
    const auto rate = static_cast<float>(samplesPerSecond);
    std::vector<float> mix(static_cast<std::size_t>(seconds * rate));
    std::uint32_t seed = 0;
    // Seeds go by place in the recipe: two noise voices differ, yet each is the same on every run.
    for (const Voice& voice : recipe) MixIn(voice, Oscillator(++seed), rate, mix);

    // Starting here leaves a quieter mix at its own level. A peak of 1.8 halves everything.
    float peak = loudestSample;
    for (const float sample : mix) peak = std::max(peak, std::abs(sample));
    const float scale = Waveform::fullScale * loudestSample / peak;
    Waveform waveform{samplesPerSecond, std::vector<std::int16_t>(mix.size())};
    std::ranges::transform(mix, waveform.samples.begin(),
                           [scale](float sample) { return static_cast<std::int16_t>(sample * scale); });
    return std::make_shared<const Waveform>(std::move(waveform));
}

Voice Throughout(float loopSeconds, Voice noise) {
    noise.attack = 0.01f;
    // The 0.03 seconds of fading tail wrap round onto the start, where they cover the swell.
    noise.hold = loopSeconds;
    noise.length = loopSeconds + 0.03f;
    // Whole turns in a loop: 0.3 a second over 8 seconds is 2.4 turns, rounded to 2, so the rate
    // becomes 0.25. Under half a turn rounds to 0, which stills the wobble.
    for (Wobble* wobble : {&noise.vibrato, &noise.tremolo})
        wobble->rate = std::round(wobble->rate * loopSeconds) / loopSeconds;
    return noise;
}

} // namespace Tolvan
