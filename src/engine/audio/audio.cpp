/*
 * Keeps the list of playing sounds in the order they started. Start stamps a sound with its number
 * and time and appends it. On every layout event, Advance drops what has run out and refreshes the
 * rest.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"

#include <limits>

namespace Tolvan {
namespace {

// More than a busy scene has at once, so that a footstep never has to grow the list.
constexpr std::size_t expectedSounds = 64;

// A node or source that is gone leaves its last values standing.
void FollowOrigin(Sound& sound) {
    if (sound.node) sound.position = sound.node->Position();
    if (const AudioSource* source = sound.source.Get()) {
        sound.volume = source->Volume();
        sound.isPlaced = source->isPlaced;
        sound.range = source->range;
    }
}

} // namespace

double Sound::EndTime() const {
    return loop ? std::numeric_limits<double>::infinity() : startTime + clip->Duration();
}

Audio::Audio() {
    playing.reserve(expectedSounds);
    Engine::Instance().OnLayout.Add(this, &Audio::Advance);
}

void Audio::Start(Sound sound) {
    if (!sound.clip) return;
    sound.number = ++latestNumber;
    sound.startTime = Time::RealNow();
    FollowOrigin(sound);
    playing.push_back(sound);
    // The sound here is a local copy, so a handler may start another and grow the list.
    if (sound.isOneShot) OnOneShot.Raise(sound.clip, *sound.node);
}

void Audio::Advance() {
    std::erase_if(playing, [](const Sound& sound) { return sound.EndTime() <= Time::RealNow(); });
    for (Sound& sound : playing) FollowOrigin(sound);
}

} // namespace Tolvan
