// An open OpenAL device and its context, which is the current one for as long as this lives.
#pragma once

#include <glm/vec2.hpp>

#include <future>
#include <memory>
#include <span>

namespace Tolvan {

class AudioDevice {
public:
    static constexpr int loopbackRate = 44'100;

    // A sound server can be slow to answer, so this happens on a thread of its own. Gives none, without a word on
    // standard error, where there is nothing to play on.
    static std::future<std::unique_ptr<AudioDevice>> OpenSpeakers();

    // A device that mixes only when asked to, into memory: left in x and right in y.
    static std::unique_ptr<AudioDevice> OpenLoopback();
    void Mix(std::span<glm::vec2> samples) const;

    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

private:
    struct Handles;

    explicit AudioDevice(const Handles& opened);

    static std::unique_ptr<AudioDevice> Adopt(const Handles& opened);

    std::unique_ptr<Handles> handles;
};

} // namespace Tolvan
