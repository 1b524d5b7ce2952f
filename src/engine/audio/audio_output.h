// Makes the running game heard: at the end of every frame it gives the loudest of the playing sounds a channel each. It
// needs the game for as long as it lives. With no sound device it does nothing.
#pragma once

#include "engine/audio/audio_device.h"
#include "engine/audio/channel.h"

#include <array>

namespace Tolvan {

class AudioOutput : public Object {
public:
    enum class Kind { Speakers, Loopback };

    static constexpr std::size_t mostHeard = 24;

    explicit AudioOutput(Kind kind);

    // For the loopback kind: the next stretch of what a player would hear, left in x and right in y.
    std::vector<Vec2> Listen(double seconds) const;

    // How many clips the device holds a copy of.
    std::size_t BufferCount() const { return mixer ? mixer->buffers.Count() : 0; }

private:
    struct Mixer {
        explicit Mixer(std::unique_ptr<AudioDevice> opened) : device(std::move(opened)) {}

        std::unique_ptr<AudioDevice> device;
        ClipBuffers buffers;
        // With some to spare for sounds that are winding down.
        std::array<Channel, mostHeard + 8> channels;
    };

    struct Heard {
        const Sound* sound;
        float gain;
        Vec3 direction;
    };

    static Heard Hear(const Sound& sound);

    void Connect(std::unique_ptr<AudioDevice> device);
    void Follow();
    void ChooseLoudest();
    void Play(const Heard& heard);
    void SetInBackground(bool value);

    std::future<std::unique_ptr<AudioDevice>> opening;
    std::unique_ptr<Mixer> mixer;
    std::vector<Heard> loudest;
    bool inBackground = false;
};

} // namespace Tolvan
