// The device's side of a sound: its copy of the clip, and the channel that plays it. Both need an open AudioDevice.
#pragma once

#include "engine/audio/audio.h"

namespace Tolvan {

class ClipBuffers {
public:
    ClipBuffers() = default;
    ClipBuffers(const ClipBuffers&) = delete;
    ClipBuffers& operator=(const ClipBuffers&) = delete;
    ~ClipBuffers();

    // Made when it is first asked for.
    unsigned BufferOf(const AudioClip& clip);
    void FreeUnused();
    std::size_t Count() const { return entries.size(); }

private:
    struct Entry {
        std::weak_ptr<const Waveform> clip;
        unsigned buffer;
    };

    std::vector<Entry> entries;
};

class Channel {
public:
    Channel();
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;
    ~Channel();

    bool IsFree() const { return !clip; }
    std::uint64_t SoundNumber() const { return number; }

    // From as far into the clip as the sound has come. The direction is in the listener's own space.
    void Start(const Sound& sound, unsigned buffer, float newGain, Vec3 direction);
    void Steer(float newGain, Vec3 direction);

    // Every frame, once its sound is no longer wanted. A sound that was cut short fades quickly, so as not to click;
    // one that ran out by the clock is left to finish, since the device is a little behind.
    void WindDown();
    void Free();

private:
    unsigned handle = 0;
    // Held so that its buffer outlasts the playing.
    AudioClip clip;
    std::uint64_t number = 0;
    double endTime = 0;
    float gain = 0;
};

} // namespace Tolvan
