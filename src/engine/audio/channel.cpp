#include "engine/audio/channel.h"

#include "engine/core/time.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Tolvan {
namespace {

constexpr float fadeSeconds = 0.08f;

// They are listed from worst to best. The default one makes clips of a low sample rate hiss.
constexpr ALint goodResampler = 3;

// Each loop starts somewhere else in its clip, so that two fires do not crackle in step.
double SecondsInto(const Sound& sound) {
    const double duration = sound.clip->Duration();
    const double headStart = sound.loop ? static_cast<double>(sound.number) * std::numbers::phi * duration : 0;
    return std::fmod(Time::RealNow() - sound.startTime + headStart, duration);
}

} // namespace

ClipBuffers::~ClipBuffers() {
    for (const Entry& entry : entries) alDeleteBuffers(1, &entry.buffer);
}

unsigned ClipBuffers::BufferOf(const AudioClip& clip) {
    for (const Entry& entry : entries)
        if (entry.clip.lock() == clip) return entry.buffer;

    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, clip->samples.data(),
                 static_cast<ALsizei>(std::span(clip->samples).size_bytes()), clip->samplesPerSecond);
    entries.push_back({clip, buffer});
    return buffer;
}

void ClipBuffers::FreeUnused() {
    std::erase_if(entries, [](const Entry& entry) {
        if (entry.clip.expired()) alDeleteBuffers(1, &entry.buffer);
        return entry.clip.expired();
    });
}

Channel::Channel() {
    alGenSources(1, &handle);
    // The output works out distance and direction itself, to choose which sounds get a channel.
    alSourcei(handle, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(handle, AL_ROLLOFF_FACTOR, 0);
    alSourcei(handle, AL_SOURCE_RESAMPLER_SOFT, std::min(goodResampler, alGetInteger(AL_NUM_RESAMPLERS_SOFT) - 1));
}

Channel::~Channel() {
    alDeleteSources(1, &handle);
}

void Channel::Start(const Sound& sound, unsigned buffer, float newGain, Vec3 direction) {
    clip = sound.clip;
    number = sound.number;
    endTime = sound.EndTime();
    alSourcei(handle, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(handle, AL_LOOPING, sound.loop);
    alSourcef(handle, AL_SEC_OFFSET, static_cast<float>(SecondsInto(sound)));
    Steer(newGain, direction);
    alSourcePlay(handle);
}

void Channel::Steer(float newGain, Vec3 direction) {
    gain = newGain;
    alSourcef(handle, AL_GAIN, gain);
    // OpenAL's listener faces along -z.
    alSource3f(handle, AL_POSITION, direction.x, direction.y, -direction.z);
}

void Channel::WindDown() {
    ALint state = 0;
    alGetSourcei(handle, AL_SOURCE_STATE, &state);
    if (state != AL_PLAYING || gain == 0) {
        Free();
    } else if (Time::RealNow() < endTime) {
        gain = std::max(gain - Time::RealDelta() / fadeSeconds, 0.0f);
        alSourcef(handle, AL_GAIN, gain);
    }
}

void Channel::Free() {
    alSourceStop(handle);
    alSourcei(handle, AL_BUFFER, 0);
    clip = nullptr;
    number = 0;
}

} // namespace Tolvan
