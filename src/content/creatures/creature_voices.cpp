/*
 * Makes the sounds of a creature kind from layered tones. CreatureVoice derives a pitch factor
 * from the creature's size and asks Call for a recipe for each sound; Call answers for boar,
 * rabbit, wolf and panther itself and passes other families to MonsterCall. Both build on small
 * recipes such as Hiss and Taps, in which the factor scales pitch but not length, so a big
 * creature sounds deeper, not slower. Synthesise then turns each recipe into the sound stored
 * under its ID.
 */
#include "content/creatures/creature_looks.h"
#include "content/creatures/creature_models.h"
#include "engine/audio/synthesis.h"

#include <cmath>

namespace Tolvan {
namespace {

using enum Wave;
using enum EnemySoundID;

// Short taps one after another, as of teeth, bones or shell.
Recipe Taps(int count, float pitch, float gap, float volume, float first = 0) {
    // The pitch steps through five factors, 0.74, 1, 1.26, 0.87 and 1.13, and then repeats, so the
    // taps sound uneven without any randomness. Odd taps come late by a fifth of their own time:
    // at a gap of 0.05 the first five start at 0, 0.06, 0.1, 0.18 and 0.2 seconds.
    Recipe taps;
    for (int tap = 0; tap < count; ++tap)
        taps.push_back({.wave = Band,
                        .pitch = pitch * (1 + 0.13f * static_cast<float>((tap * 7) % 5 - 2)),
                        .resonance = 3,
                        .start = first + gap * static_cast<float>(tap) * (1 + 0.2f * static_cast<float>(tap % 2)),
                        .length = 0.03f,
                        .attack = 0.002f,
                        .volume = volume});
    return taps;
}

Recipe Grunt(float p, float length, float volume) {
    return {{.wave = Triangle,
             .pitch = 120 * p,
             .glide = 0.75f,
             .length = length,
             .attack = 0.02f,
             .volume = volume,
             .tremolo = {28, 0.6f}},
            {.wave = Rumble,
             .pitch = 500 * p,
             .glide = 0.6f,
             .length = length * 0.8f,
             .attack = 0.01f,
             .volume = volume * 0.7f}};
}

// The swell is a share of the length, so a short hiss keeps its shape: one of 0.5 seconds swells
// for 0.15, one of 0.2 for 0.06.
Recipe Hiss(float p, float length, float volume) {
    return {
        {.wave = Band,
         .pitch = 3800 * p,
         .glide = 0.85f,
         .resonance = 0.8f,
         .length = length,
         .attack = length * 0.3f,
         .volume = volume},
        {.wave = Noise, .pitch = 6000 * p, .length = length * 0.8f, .attack = length * 0.2f, .volume = volume * 0.3f}};
}

// `rise` becomes the glide of both layers, so that they bend together. The swells do not scale
// with the length: the slower takes 0.08 seconds, nearly half of the wolf's 0.18 second attack.
Recipe Growl(float p, float length, float volume, float rise = 1) {
    return {{.wave = Rumble,
             .pitch = 260 * p,
             .glide = rise,
             .resonance = 2.5f,
             .length = length,
             .attack = 0.06f,
             .volume = volume,
             .tremolo = {22, 0.7f}},
            {.wave = Triangle,
             .pitch = 85 * p,
             .glide = rise,
             .length = length,
             .attack = 0.08f,
             .volume = volume * 0.6f,
             .vibrato = {6, 0.04f}}};
}

// The second layer runs an octave above the first and much quieter; it swells more slowly and ends
// 0.1 seconds sooner, so the howl closes on the low tone.
Recipe Howl(float p) {
    return {{.pitch = 380 * p,
             .glide = 1.5f,
             .length = 1.3f,
             .attack = 0.25f,
             .hold = 0.7f,
             .volume = 0.18f,
             .vibrato = {5, 0.02f}},
            {.pitch = 760 * p,
             .glide = 1.5f,
             .length = 1.2f,
             .attack = 0.3f,
             .hold = 0.6f,
             .volume = 0.05f,
             .vibrato = {5, 0.02f}}};
}

// Squeaks start 0.09 seconds apart and last 0.07, which leaves a short silence between them. Each
// is a tenth of the base pitch higher than the one before: 1900, then 2090, at a factor of 1.
Recipe Squeak(float p, int count, float glide) {
    Recipe squeaks;
    for (float i = 0; i < static_cast<float>(count); ++i)
        squeaks.push_back({.pitch = 1900 * p * (1 + 0.1f * i),
                           .glide = glide,
                           .start = 0.09f * i,
                           .length = 0.07f,
                           .attack = 0.005f,
                           .volume = 0.14f});
    return squeaks;
}

// Each beat drops by a twentieth of the first pitch, so the last of six is at 0.75 of it. A
// twenty-first beat would have a pitch of zero, so `count` must stay at twenty or below.
Recipe Cackle(float p, int count, float volume) {
    Recipe laugh;
    for (float i = 0; i < static_cast<float>(count); ++i)
        laugh.push_back({.wave = Triangle,
                         .pitch = 520 * p * (1 - 0.05f * i),
                         .glide = 0.8f,
                         .start = 0.11f * i,
                         .length = 0.09f,
                         .attack = 0.008f,
                         .volume = volume,
                         .vibrato = {30, 0.05f}});
    // One breath under the whole laugh, as long as all its beats: 0.66 seconds for six. Its
    // tremolo of 9 nearly keeps time with the beats, which come about 9.1 times a second.
    laugh.push_back({.wave = Band,
                     .pitch = 1500 * p,
                     .resonance = 1.5f,
                     .length = 0.11f * static_cast<float>(count),
                     .attack = 0.02f,
                     .volume = volume * 0.25f,
                     .tremolo = {9, 0.9f}});
    return laugh;
}

Recipe Roar(float p, float length) {
    return {
        {.wave = Triangle,
         .pitch = 75 * p,
         .glide = 0.8f,
         .length = length,
         .attack = 0.12f,
         .hold = length * 0.4f,
         .volume = 0.3f,
         .vibrato = {7, 0.05f}},
        {.wave = Rumble,
         .pitch = 380 * p,
         .glide = 0.7f,
         .resonance = 1.8f,
         .length = length,
         .attack = 0.1f,
         .volume = 0.25f,
         .tremolo = {18, 0.5f}},
        {.wave = Band, .pitch = 900 * p, .resonance = 1.2f, .length = length * 0.7f, .attack = 0.1f, .volume = 0.08f}};
}

Recipe Thud(float p) {
    return {{.pitch = 140 * p, .glide = 0.5f, .length = 0.12f, .attack = 0.002f, .volume = 0.25f},
            {.wave = Rumble, .pitch = 900 * p, .glide = 0.4f, .length = 0.08f, .attack = 0.002f, .volume = 0.2f}};
}

// Adds the layers without moving their starts, so the two recipes sound over each other, not in
// turn.
Recipe operator+(Recipe first, const Recipe& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Recipe MonsterCall(Family family, EnemySoundID id, float p);

// In the inner switches here and in MonsterCall the default answers for TakeHit, except for the
// rabbit, which names TakeHit and leaves Idle, Threat and Attack to its default. A new ID would
// fall into these defaults without a warning.
Recipe Call(Family family, EnemySoundID id, float p) {
    switch (family) {
    case Family::Boar:
        switch (id) {
        case Idle: return Grunt(p, 0.22f, 0.2f) + Grunt(p * 1.1f, 0.15f, 0.15f);
        case Threat: return Grunt(p * 0.9f, 0.45f, 0.3f);
        case Attack: return Grunt(p * 1.2f, 0.2f, 0.32f);
        case Death: return Grunt(p * 1.3f, 0.7f, 0.28f);
        default: return Grunt(p * 1.5f, 0.14f, 0.3f);
        }
    case Family::Rabbit:
        switch (id) {
        case Death: return Squeak(p * 0.9f, 2, 0.6f);
        case TakeHit: return Squeak(p * 1.1f, 1, 1.3f);
        default: return Squeak(p, 2, 1.2f);
        }
    case Family::Wolf:
        switch (id) {
        case Idle: return Howl(p);
        case Threat: return Growl(p * 1.2f, 0.7f, 0.25f);
        case Attack: return Growl(p * 1.6f, 0.18f, 0.3f) + Thud(p * 2);
        case Death:
            return {{.pitch = 900 * p,
                     .glide = 0.5f,
                     .length = 0.6f,
                     .attack = 0.02f,
                     .volume = 0.16f,
                     .vibrato = {9, 0.04f}}};
        default: return {{.pitch = 1100 * p, .glide = 0.7f, .length = 0.16f, .attack = 0.005f, .volume = 0.18f}};
        }
    case Family::Panther:
        switch (id) {
        case Idle: return Growl(p, 0.6f, 0.16f);
        case Threat: return Growl(p * 0.9f, 1.0f, 0.28f, 1.2f);
        case Attack: return Growl(p * 1.4f, 0.3f, 0.32f, 0.8f);
        case Death: return Growl(p * 1.2f, 0.9f, 0.25f, 0.6f);
        default: return Growl(p * 1.6f, 0.2f, 0.3f);
        }
    default: return MonsterCall(family, id, p);
    }
}

Recipe MonsterCall(Family family, EnemySoundID id, float p) {
    switch (family) {
    case Family::Crocodile:
    case Family::Turtle:
        switch (id) {
        case Idle: return Hiss(p, 0.5f, 0.1f);
        case Threat: return Hiss(p * 0.9f, 0.8f, 0.2f);
        case Attack: return Hiss(p, 0.25f, 0.2f) + Thud(p);
        case Death: return Hiss(p * 0.7f, 1.0f, 0.16f) + Growl(p * 0.8f, 0.6f, 0.1f);
        default: return Hiss(p * 1.2f, 0.2f, 0.2f);
        }
    case Family::Crab:
    case Family::Crawler: {
        const float tone = family == Family::Crab ? 2600 * p : 1700 * p;
        switch (id) {
        case Idle: return Taps(4, tone, 0.06f, 0.12f);
        case Threat: return Taps(8, tone * 0.9f, 0.045f, 0.16f);
        case Attack: return Taps(2, tone * 0.7f, 0.05f, 0.22f) + Thud(p * 2);
        case Death: return Taps(6, tone * 0.6f, 0.09f, 0.14f) + Hiss(p * 0.5f, 0.5f, 0.08f);
        default: return Taps(3, tone * 1.2f, 0.03f, 0.2f);
        }
    }
    case Family::Skeleton:
        switch (id) {
        case Idle: return Taps(6, 1400 * p, 0.05f, 0.1f);
        case Threat: return Taps(12, 1200 * p, 0.035f, 0.14f) + Hiss(p * 0.3f, 0.5f, 0.06f);
        case Attack: return Taps(3, 1000 * p, 0.04f, 0.18f) + Hiss(p * 0.4f, 0.25f, 0.08f);
        case Death: return Taps(14, 900 * p, 0.05f, 0.16f) + Thud(p * 0.8f);
        default: return Taps(4, 1600 * p, 0.025f, 0.2f);
        }
    case Family::Goblin:
        switch (id) {
        case Idle: return Cackle(p, 3, 0.14f);
        case Threat: return Cackle(p * 1.1f, 6, 0.18f);
        case Attack: return Cackle(p * 0.9f, 2, 0.22f);
        case Death:
            return {{.wave = Triangle,
                     .pitch = 600 * p,
                     .glide = 0.45f,
                     .length = 0.6f,
                     .attack = 0.02f,
                     .volume = 0.2f,
                     .vibrato = {12, 0.06f}}};
        default:
            return {{.wave = Triangle,
                     .pitch = 700 * p,
                     .glide = 0.7f,
                     .length = 0.15f,
                     .attack = 0.005f,
                     .volume = 0.22f}};
        }
    // Any family named in neither function lands here, trolls among them.
    default:
        switch (id) {
        case Idle: return Growl(p * 0.6f, 0.8f, 0.18f);
        case Threat: return Roar(p, 1.4f);
        case Attack: return Roar(p * 1.2f, 0.5f);
        case Death: return Roar(p * 0.8f, 1.8f);
        default: return Roar(p * 1.4f, 0.3f);
        }
    }
    return {};
}

// Takes no pitch factor: the sound is the bow's, so it is the same for an archer of any size.
Recipe Twang() {
    return {{.wave = Triangle,
             .pitch = 210,
             .glide = 0.92f,
             .length = 0.25f,
             .attack = 0.002f,
             .volume = 0.2f,
             .vibrato = {35, 0.01f}},
            {.wave = Band,
             .pitch = 2200,
             .glide = 0.5f,
             .resonance = 1.2f,
             .length = 0.12f,
             .attack = 0.002f,
             .volume = 0.15f}};
}

} // namespace

// Size 4 gives a pitch factor of 0.5 and size 0.25 gives 2. The size must be above zero, since its
// root is divided by.
EnemySoundsDictionary CreatureVoice(TargetID kind) {
    const CreatureLook& look = LookOf(kind);
    // A bigger throat sounds deeper.
    const float pitch = 1 / std::sqrt(look.size);
    EnemySoundsDictionary voice;
    for (const EnemySoundID id : {Idle, Threat, Attack, Death, TakeHit})
        voice[id] = Synthesise(Call(look.family, id, pitch));
    // The look decides this, not the attack kind that AddAttack goes by, so a kind that attacks as
    // an archer needs a bow in its look too, or the voice passed to its attack has no BowRelease.
    if (look.gear == Gear::Bow) voice[BowRelease] = Synthesise(Twang());
    return voice;
}

} // namespace Tolvan
