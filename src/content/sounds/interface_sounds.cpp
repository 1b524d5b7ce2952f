/*
 * Renders the clips for buttons, quests, items and levels and hands them over in one struct. The
 * tunes come from Chime, which turns semitones into pitches; the other sounds are short recipes
 * timed by hand. The whole set is synthesised at each call, so the result is worth keeping.
 */
#include "content/sounds/interface_sounds.h"

#include "engine/audio/synthesis.h"

#include <cmath>

namespace Tolvan {
namespace {

// Notes one after another, as semitones from the C above middle C, each ringing like a struck wooden bar.
AudioClip Chime(std::initializer_list<int> notes, float gap, float ring) {
    Recipe voices;
    float start = 0;
    for (const int note : notes) {
        // Twelve semitones double the pitch: 12 gives 1046.5, and -5 about 392. Without the cast,
        // whole-number division would make 7 / 12 zero.
        const float pitch = 523.25f * std::exp2(static_cast<float>(note) / 12);
        voices.push_back({.pitch = pitch, .start = start, .length = ring, .volume = 0.24f});
        // An overtone two octaves up that lasts a fifth as long, so a note starts bright and ends
        // plain.
        voices.push_back({.pitch = pitch * 4, .start = start, .length = ring / 5, .volume = 0.05f});
        // Notes ring on over the next ones: three at a gap of 0.11 and a ring of 0.7 last 0.22 +
        // 0.7 = 0.92 seconds.
        start += gap;
    }
    return Synthesise(voices);
}

AudioClip Click() {
    return Synthesise({
        {.pitch = 900, .glide = 0.6f, .length = 0.06f, .attack = 0.001f, .volume = 0.25f},
        {.wave = Wave::Noise, .pitch = 4000, .length = 0.015f, .attack = 0.001f, .volume = 0.15f},
    });
}

AudioClip Snap() {
    // The break, then two duller and softer pieces, each starting after the noise before it has
    // ended.
    return Synthesise({
        {.wave = Wave::Noise, .pitch = 6000, .glide = 0.2f, .length = 0.09f, .attack = 0.001f, .volume = 0.6f},
        {.wave = Wave::Triangle, .pitch = 330, .glide = 0.4f, .length = 0.22f, .volume = 0.3f},
        {.wave = Wave::Noise, .pitch = 2500, .start = 0.11f, .length = 0.06f, .volume = 0.3f},
        {.wave = Wave::Noise, .pitch = 1500, .start = 0.2f, .length = 0.08f, .volume = 0.2f},
    });
}

AudioClip BiteAndSwallow() {
    // Two bites 0.04 seconds apart, and a rising gulp 0.07 after the second.
    return Synthesise({
        {.wave = Wave::Noise, .pitch = 2200, .glide = 0.4f, .length = 0.11f, .volume = 0.5f},
        {.wave = Wave::Noise, .pitch = 1600, .glide = 0.4f, .start = 0.15f, .length = 0.11f, .volume = 0.45f},
        {.pitch = 170, .glide = 2.2f, .start = 0.33f, .length = 0.16f, .attack = 0.02f, .volume = 0.4f},
    });
}

AudioClip Pluck() {
    return Synthesise({
        {.pitch = 392, .glide = 2.5f, .length = 0.14f, .volume = 0.32f},
        {.wave = Wave::Noise, .pitch = 3000, .length = 0.07f, .attack = 0.015f, .volume = 0.15f},
    });
}

AudioClip Hammering() {
    // The ring waits for the second stroke, which lasts from 0.14 to 0.24. It may stand first in
    // the list because its start, not its place, sets its time.
    Recipe voices{{.pitch = 1046.5f, .start = 0.3f, .length = 0.4f, .volume = 0.2f}};
    for (const float start : {0.0f, 0.14f}) {
        voices.push_back({.wave = Wave::Triangle, .pitch = 262, .glide = 0.7f, .start = start, .length = 0.1f});
        voices.push_back({.wave = Wave::Noise, .pitch = 2800, .start = start, .length = 0.04f, .attack = 0.001f});
    }
    return Synthesise(voices);
}

} // namespace

GeneralSoundsModel::Sounds InterfaceSounds() {
    // These initialisers must follow the order in which Sounds declares its fields.
    return {
        .buttonClick = Click(),
        .questComplete = Chime({0, 7, 12}, 0.11f, 0.7f),
        .questStarted = Chime({-5, 0}, 0.13f, 0.55f),
        .levelUp = Chime({0, 4, 7, 12, 16}, 0.085f, 0.9f),
        .itemBroken = Snap(),
        .consume = BiteAndSwallow(),
        .pickup = Pluck(),
        .craft = Hammering(),
        .lose = Chime({-5, -9, -12, -17}, 0.26f, 1.1f),
    };
}

} // namespace Tolvan
