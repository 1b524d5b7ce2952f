// Something in a scene that makes sounds, and the ears that hear them.
#pragma once

#include "engine/audio/audio.h"
#include "engine/core/listed.h"

namespace Tolvan {

// It sounds only while it is live: switching it off stops it.
class AudioSource : public Component, public Cloneable {
public:
    // Both are read by Play.
    AudioClip clip;
    bool loop = false;
    bool playsWhenEnabled = false;
    // A placed sound comes from the node, and has faded to nothing at its range, in metres. Any other is heard the same
    // everywhere.
    bool isPlaced = true;
    float range = Sound::usualRange;

    // From 0 to 1. It also turns what is already playing up and down.
    float Volume() const { return volume; }
    void SetVolume(float value) { volume = glm::clamp(value, 0.0f, 1.0f); }

    // Starts its clip, or starts it again.
    void Play() const;

    // Over whatever else it is playing. No clip plays nothing.
    void PlayOneShot(const AudioClip& shot) const;

    // Both take in its one-shots too.
    void Stop() const;
    bool IsPlaying() const;

private:
    void Enabled() override;
    void Disabled() override { Stop(); }

    float volume = 1;
};

// Hears from its node, facing its forward. With none, placed sounds are not heard.
class AudioListener : public Listed<AudioListener> {
public:
    // There is at most one.
    static const AudioListener* Main() { return All().empty() ? nullptr : All().front(); }
};

} // namespace Tolvan
