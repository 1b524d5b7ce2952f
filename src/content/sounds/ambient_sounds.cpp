/*
 * Composes background loops as lists of synthesised voices: a steady bed of noise in most, calls
 * strewn over it at random, and then the rendering to a clip. Soundscape holds the list, the
 * loop's length and a random generator seeded from that length, so a loop comes out the same on
 * each run. Rasp and Gust start from Whistle and overwrite some of its fields. Surf alone is timed
 * by hand, without a Soundscape.
 */
#include "content/sounds/ambient_sounds.h"

#include "engine/audio/synthesis.h"
#include "engine/core/random.h"

namespace Tolvan::AmbientSounds {
namespace {

using enum Wave;

// One note, repeated.
struct Call {
    Voice note;
    int fewestNotes = 1;
    int mostNotes = 1;
    // Seconds from start to start, not the silence between: a gap shorter than the note makes the
    // notes overlap.
    float gap = 0.2f;
    // What the pitch is multiplied by from one note to the next.
    float drift = 1;
};

// A loop being written. The loops differ in length, so that two heard together never line up the same way twice.
class Soundscape {
public:
    explicit Soundscape(float loopSeconds) : seconds(loopSeconds) {}

    void Lay(const Voice& noise) { recipe.push_back(Throughout(seconds, noise)); }

    // Unevenly round the loop, each at a pitch and a distance of its own.
    void Scatter(int count, const Call& call, float pitchSpread = 0.08f) {
        // The round may begin anywhere, so starts can pass the loop's end and SynthesiseLoop has
        // to accept them. With 5 calls in 19 seconds and a first start of 10, the fourth slot
        // opens at 10 + 3 * 3.8 = 21.4.
        const float first = random.Between(0, seconds);
        for (int i = 0; i < count; ++i) {
            Voice note = call.note;
            // Each call keeps to the first 80 per cent of its own slot, which stops neighbours
            // from bunching: slots of 3.8 seconds leave at least 0.76 between two starts.
            note.start =
                first + (static_cast<float>(i) + random.Between(0, 0.8f)) * seconds / static_cast<float>(count);
            note.pitch *= 1 + random.Between(-pitchSpread, pitchSpread);
            // Pitch and volume are drawn once per call and not per note, so the repeats below
            // sound like one creature that stays where it is.
            note.volume *= random.Between(0.35f, 1);
            for (int left = random.IntegerBetween(call.fewestNotes, call.mostNotes); left > 0; --left) {
                recipe.push_back(note);
                note.start += call.gap * random.Between(0.94f, 1.06f);
                // The drift compounds: five notes at 0.98 end at about 0.92 of the first pitch.
                note.pitch *= call.drift;
            }
        }
    }

    // A clip holds no frequency above half its sample rate, so 8000 samples a second suit only
    // voices that stay below 4000.
    AudioClip Clip(int samplesPerSecond) const { return SynthesiseLoop(recipe, seconds, samplesPerSecond); }

private:
    float seconds;
    // Must stay declared after seconds, because members are initialised in that order and the seed
    // reads it. A loop of 9.5 seconds gets the seed 95; changing a length therefore reshuffles its
    // calls too.
    RandomGenerator random{static_cast<std::uint64_t>(seconds * 10)};
    Recipe recipe;
};

Voice Whistle(float pitch, float glide, float length, float volume, Wobble vibrato = {}) {
    return {.pitch = pitch,
            .glide = glide,
            .length = length,
            .attack = length / 4,
            .hold = length / 2,
            .volume = volume,
            .vibrato = vibrato};
}

// A note chopped into pulses, as a frog's or a cricket's is.
Voice Rasp(Wave wave, float pitch, float glide, float length, float volume, float pulseRate) {
    Voice voice = Whistle(pitch, glide, length, volume);
    voice.wave = wave;
    voice.resonance = 14;
    // Rate times length gives the number of pulses: 26 a second over half a second make 13.
    voice.tremolo = {pulseRate, 1};
    return voice;
}

Voice Gust(float pitch, float glide, float resonance, float length, float volume) {
    Voice voice = Whistle(pitch, glide, length, volume);
    voice.wave = Band;
    voice.resonance = resonance;
    // Swells more slowly than Whistle's quarter of the length: a gust of 6.5 seconds takes 2.6 to
    // rise.
    voice.attack = voice.hold = length * 0.4f;
    return voice;
}

} // namespace

AudioClip Surf() {
    constexpr float seconds = 17;
    struct Breaker {
        float time;
        float size;
    };

    // At 0.12 a second the bed swells 2.04 times in 17 seconds, nearly a whole number, so it ends
    // close to where it began.
    Recipe recipe{Throughout(seconds, {.wave = Rumble, .pitch = 320, .volume = 0.09f, .tremolo = {0.12f, 0.25f}})};
    for (const auto [time, size] : {Breaker{0, 1}, Breaker{6.2f, 0.65f}, Breaker{11, 0.85f}}) {
        // It gathers, breaks, and hisses back down the sand.
        Voice wash = Gust(1900 * size, 0.5f, 0.6f, 6, 0.15f * size);
        // The hiss trails the rumble by 1.6 seconds and lasts 6. The last breaker's runs from 12.6
        // to 18.6, past the end of the 17-second loop.
        wash.start = time + 1.6f;
        wash.attack = wash.hold = 1.1f;
        recipe.push_back(wash);
        recipe.push_back({.wave = Rumble,
                          .pitch = 260,
                          .glide = 6 * size,
                          .start = time,
                          .length = 4.6f,
                          .attack = 2.1f,
                          .hold = 2.1f,
                          .volume = 0.31f * size});
    }
    return SynthesiseLoop(recipe, seconds, 10'000);
}

AudioClip Birds() {
    Soundscape wood(19);
    wood.Scatter(5, {Whistle(3300, 0.7f, 0.09f, 0.11f), 2, 5, 0.14f, 0.98f});
    wood.Scatter(4, {Whistle(1900, 1.35f, 0.26f, 0.11f), 1, 3, 0.36f, 1.06f});
    wood.Scatter(3, {Whistle(2700, 0.88f, 0.55f, 0.07f, {17, 0.09f}), 1, 2, 0.7f, 0.9f});
    wood.Scatter(2, {Whistle(3100, 1.2f, 0.04f, 0.06f), 9, 15, 0.06f, 0.988f});
    wood.Scatter(2, {Whistle(620, 0.93f, 0.36f, 0.07f, {6, 0.015f}), 2, 3, 0.48f, 0.92f});
    wood.Scatter(4, {Gust(1100, 1.3f, 0.6f, 6.5f, 0.03f)}, 0.25f);
    return wood.Clip(11'025);
}

AudioClip Insects() {
    Soundscape night(9.5f);
    night.Lay({.wave = Band, .pitch = 3300, .resonance = 40, .volume = 0.03f, .tremolo = {31, 0.7f}});
    // Even at its shortest, 0.94 * 0.042 = 0.039 seconds, the gap outlasts the 0.03-second note,
    // so the chirps stay separate.
    night.Scatter(11, {Whistle(4000, 0.97f, 0.03f, 0.07f), 3, 4, 0.042f}, 0.01f);
    night.Scatter(5, {Rasp(Sine, 3600, 1, 0.2f, 0.05f, 42), 2, 4, 0.33f}, 0.02f);
    night.Scatter(2, {Rasp(Sine, 2600, 1.02f, 2.2f, 0.04f, 24)}, 0.03f);
    return night.Clip(11'025);
}

AudioClip SwampByDay() {
    Soundscape swamp(13);
    swamp.Lay({.wave = Rumble, .pitch = 240, .volume = 0.05f, .tremolo = {0.15f, 0.4f}});
    swamp.Scatter(7, {{.pitch = 260, .glide = 2.3f, .length = 0.1f, .volume = 0.18f}, 1, 4, 0.12f, 1.14f}, 0.35f);
    swamp.Scatter(3, {Rasp(Band, 2700, 1.08f, 3.6f, 0.06f, 48)});
    swamp.Scatter(3, {Rasp(Triangle, 420, 1.15f, 0.22f, 0.16f, 36), 1, 2, 0.32f});
    swamp.Scatter(2, {Whistle(1250, 0.72f, 0.45f, 0.06f, {9, 0.02f}), 1, 3, 0.6f, 0.96f});
    return swamp.Clip(8000);
}

AudioClip SwampByNight() {
    Soundscape swamp(12);
    swamp.Lay({.wave = Band, .pitch = 2900, .resonance = 30, .volume = 0.02f, .tremolo = {27, 0.7f}});
    swamp.Scatter(4, {Rasp(Triangle, 190, 0.85f, 0.5f, 0.27f, 26), 1, 3, 0.68f});
    // Equal bounds fix the number of notes at two, the second at 1.18 times the pitch of the
    // first.
    swamp.Scatter(8, {Rasp(Triangle, 520, 1.25f, 0.16f, 0.2f, 44), 2, 2, 0.2f, 1.18f}, 0.15f);
    swamp.Scatter(5, {Rasp(Band, 1150, 1.1f, 0.34f, 0.16f, 21), 1, 3, 0.47f}, 0.15f);
    swamp.Scatter(4, {Whistle(2150, 1.14f, 0.11f, 0.05f), 2, 5, 0.55f});
    return swamp.Clip(8000);
}

AudioClip Wind() {
    Soundscape heights(14);
    heights.Lay({.wave = Rumble, .pitch = 300, .volume = 0.13f, .vibrato = {0.21f, 0.25f}, .tremolo = {0.14f, 0.3f}});
    heights.Scatter(3, {Gust(430, 1.7f, 3, 6.5f, 0.22f)}, 0.2f);
    heights.Scatter(2, {Gust(920, 0.75f, 16, 6, 0.09f)}, 0.15f);
    return heights.Clip(6000);
}

AudioClip Fire() {
    Soundscape fire(5.3f);
    fire.Lay({.wave = Rumble, .pitch = 210, .volume = 0.18f, .vibrato = {2.3f, 0.25f}, .tremolo = {0.75f, 0.25f}});
    fire.Scatter(4, {Gust(2200, 1.2f, 0.8f, 2, 0.03f)}, 0.3f);
    // A slot is only 5.3 / 46 = 0.115 seconds here. With no attack and 12 milliseconds of length
    // each note is a click, and the wide spread puts it anywhere from 1500 to 4500.
    fire.Scatter(46, {{.wave = Band, .pitch = 3000, .length = 0.012f, .attack = 0, .volume = 0.36f}, 1, 2, 0.03f},
                 0.5f);
    fire.Scatter(8, {{.wave = Band, .pitch = 1200, .resonance = 3, .length = 0.035f, .attack = 0, .volume = 0.72f}},
                 0.5f);
    // Those clicks, centred as high as 4500, need more than 9000 samples a second, hence a higher
    // rate than the other loops have.
    return fire.Clip(16'000);
}

} // namespace Tolvan::AmbientSounds
