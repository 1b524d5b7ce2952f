/*
 * Opens an OpenAL device, for the speakers or for loopback, and owns it together with its context.
 * Both ways hush the libraries first and end in Adopt, which yields either a complete device or
 * null.
 */
#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <dlfcn.h>

#include <cstdlib>
#include <vector>

namespace Tolvan {
namespace {

void IgnoreMessage(const char*, int, const char*, int, const char*, ...) {}

// Left alone, OpenAL and ALSA beneath it each report a missing sound card at length.
void HushLibraries() {
    // The last 0 keeps a level that is already set.
    setenv("ALSOFT_LOGLEVEL", "0", 0);

    // Never closed, or it would forget the handler.
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
    // Looked up at run time, so a system without ALSA just skips this.
    if (void* setHandler = alsa ? dlsym(alsa, "snd_lib_error_set_handler") : nullptr)
        reinterpret_cast<int (*)(decltype(&IgnoreMessage))>(setHandler)(IgnoreMessage);
}

// The limiter turns a crowded mix down instead of letting it clip.
ALCcontext* CreateContext(ALCdevice* device, std::vector<ALCint> attributes = {}) {
    // The list must end in 0, so the limiter goes after the caller's pairs.
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
    return device ? alcCreateContext(device, attributes.data()) : nullptr;
}

} // namespace

struct AudioDevice::Handles {
    ALCdevice* device;
    ALCcontext* context;
};

std::future<std::unique_ptr<AudioDevice>> AudioDevice::OpenSpeakers() {
    HushLibraries();
    return std::async(std::launch::async, [] {
        ALCdevice* device = alcOpenDevice(nullptr);
        return Adopt({device, CreateContext(device)});
    });
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() {
    HushLibraries();
    ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
    return Adopt({device, CreateContext(device, {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                                 ALC_FLOAT_SOFT, ALC_FREQUENCY, loopbackRate})});
}

// A device that opened but got no context is closed here, as no AudioDevice will own it.
std::unique_ptr<AudioDevice> AudioDevice::Adopt(const Handles& opened) {
    if (opened.context) return std::unique_ptr<AudioDevice>(new AudioDevice(opened));
    if (opened.device) alcCloseDevice(opened.device);
    return nullptr;
}

AudioDevice::AudioDevice(const Handles& opened) : handles(std::make_unique<Handles>(opened)) {
    // The current context is shared by the whole process, so setting it on the opening thread
    // serves the others too.
    alcMakeContextCurrent(handles->context);
}

AudioDevice::~AudioDevice() {
    // The context must stop being current before it is destroyed, and go before its device closes.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(handles->context);
    alcCloseDevice(handles->device);
}

void AudioDevice::Mix(std::span<glm::vec2> samples) const {
    alcRenderSamplesSOFT(handles->device, samples.data(), static_cast<ALCsizei>(samples.size()));
}

} // namespace Tolvan
