/*
 * Puts a source's sounds on Audio's shared list and takes them off again, matching by the source's
 * id; the source itself keeps no record of what is playing.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

namespace Tolvan {

void AudioSource::Play() const {
    if (!IsLive()) return;
    Audio& audio = Audio::Instance();
    // One-shots play on. With no clip this still ends the old sound, as Start then adds nothing.
    std::erase_if(audio.playing, [&](const Sound& sound) { return sound.source.Id() == Id() && !sound.isOneShot; });
    audio.Start({.clip = clip, .node = GetNode(), .source = this, .isOneShot = false, .loop = loop});
}

void AudioSource::PlayOneShot(const AudioClip& shot) const {
    if (IsLive()) Audio::Instance().Start({.clip = shot, .node = GetNode(), .source = this});
}

void AudioSource::Stop() const {
    std::erase_if(Audio::Instance().playing, [&](const Sound& sound) { return sound.source.Id() == Id(); });
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(Audio::Instance().playing,
                               [&](const Sound& sound) { return sound.source.Id() == Id(); });
}

void AudioSource::Enabled() {
    if (playsWhenEnabled) Play();
}

} // namespace Tolvan
