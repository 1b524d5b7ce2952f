/*
 * Turns the list of playing sounds into at most mostHeard channels. On every layout event, Follow
 * takes over a device that has finished opening, ranks the sounds by gain, winds down channels
 * whose sound fell out, then steers or starts the rest. The ranking points into Audio's list, so
 * it is rebuilt each time and not used in between.
 */
#include "engine/audio/audio_output.h"

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"

#include <algorithm>

namespace Tolvan {
namespace {

// Within this many metres a sound is at its loudest. The player's own feet are.
constexpr float closeBy = 2;

} // namespace

AudioOutput::AudioOutput(Kind kind) {
    if (kind == Kind::Speakers)
        opening = AudioDevice::OpenSpeakers();
    else
        Connect(AudioDevice::OpenLoopback());
    // One extra, since ChooseLoudest inserts before it drops the quietest.
    loudest.reserve(mostHeard + 1);
    Engine::Instance().OnLayout.Add(this, &AudioOutput::Follow);
    Engine::Instance().OnBackgroundChanged.Add(this, &AudioOutput::SetInBackground);
}

std::vector<Vec2> AudioOutput::Listen(double seconds) const {
    std::vector samples(static_cast<std::size_t>(seconds * AudioDevice::loopbackRate), Vec2(0));
    if (mixer) mixer->device->Mix(samples);
    return samples;
}

AudioOutput::Heard AudioOutput::Hear(const Sound& sound) {
    const float gain = sound.volume * Audio::Instance().ListenerVolume();
    if (!sound.isPlaced) return {&sound, gain, Axis::forward};
    const AudioListener* listener = AudioListener::Main();
    if (!listener) return {&sound, 0, Axis::forward};

    const Node& ears = listener->GetNode();
    const Vec3 offset = sound.position - ears.Position();
    const float distance = glm::length(offset);
    // Past this test the range exceeds the distance, so beyond closeBy the divisor below is
    // positive.
    if (!(distance < sound.range)) return {&sound, 0, Axis::forward};
    // With a range of 30, a sound 16 metres off has nearness 14 / 28 = 0.5, and squaring leaves a
    // quarter of its gain.
    const float nearness = distance <= closeBy ? 1 : (sound.range - distance) / (sound.range - closeBy);
    // What is right above or below has no side, and must not swing about as the head turns.
    const float aside = std::min(glm::length(OnMap(offset)), 1.0f);
    return {&sound, gain * nearness * nearness, glm::mix(Axis::forward, glm::inverse(ears.Rotation()) * offset, aside)};
}

void AudioOutput::Connect(std::unique_ptr<AudioDevice> device) {
    if (device) mixer = std::make_unique<Mixer>(std::move(device));
}

void AudioOutput::Follow() {
    // A wait of zero never holds up the frame, and get empties the future, so this happens once.
    if (opening.valid() && opening.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        Connect(opening.get());
    if (!mixer || inBackground) return;

    ChooseLoudest();
    for (Channel& channel : mixer->channels) {
        const auto isItsSound = [&](const Heard& heard) { return heard.sound->number == channel.SoundNumber(); };
        if (!channel.IsFree() && std::ranges::none_of(loudest, isItsSound)) channel.WindDown();
    }
    for (const Heard& heard : loudest) Play(heard);
    mixer->buffers.FreeUnused();
}

void AudioOutput::ChooseLoudest() {
    loudest.clear();
    for (const Sound& sound : Audio::Instance().Playing()) {
        const Heard heard = Hear(sound);
        if (heard.gain == 0) continue;
        // Keeps the loudest first. Equal gains go behind those already there, so the older sound
        // wins a tie.
        loudest.insert(std::ranges::upper_bound(loudest, heard.gain, std::greater{}, &Heard::gain), heard);
        if (loudest.size() > mostHeard) loudest.pop_back();
    }
}

// With neither its own channel nor a free one, the sound is passed over and tried again next
// frame. Start then joins it partway through.
void AudioOutput::Play(const Heard& heard) {
    auto& channels = mixer->channels;
    const Sound& sound = *heard.sound;
    if (const auto own = std::ranges::find(channels, sound.number, &Channel::SoundNumber); own != channels.end())
        own->Steer(heard.gain, heard.direction);
    else if (const auto free = std::ranges::find_if(channels, &Channel::IsFree); free != channels.end())
        free->Start(sound, mixer->buffers.BufferOf(sound.clip), heard.gain, heard.direction);
}

// No frames run in the background, so this cannot wait for one.
void AudioOutput::SetInBackground(bool value) {
    inBackground = value;
    if (mixer && inBackground)
        for (Channel& channel : mixer->channels) channel.Free();
}

} // namespace Tolvan
