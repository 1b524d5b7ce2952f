// Where the game asks for sounds, and the list of those that are playing. An output follows that list; with none the
// game is silent and otherwise the same. Sounds run in real time, so a pause does not stop them.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/core/node.h"
#include "engine/core/service.h"

#include <span>

namespace Tolvan {

class AudioSource;

struct Sound {
    static constexpr float usualRange = 30;

    AudioClip clip;
    Ref<const Node> node;
    // Empty for a sound that was played straight at a node.
    Ref<const AudioSource> source;
    bool isOneShot = true;
    bool loop = false;

    // No two sounds have the same.
    std::uint64_t number = 0;
    double startTime = 0;

    // As the node and the source last had them.
    Vec3 position{0};
    float volume = 1;
    bool isPlaced = true;
    float range = usualRange;

    double EndTime() const;
};

class Audio : public Service<Audio>, public Object {
public:
    Audio();

    // Plays to its end, over whatever else is playing, even if the node goes. No clip plays nothing.
    void PlayOneShot(const AudioClip& clip, const Node& node) { Start({.clip = clip, .node = node}); }

    // Over every sound, from 0 to 1.
    float ListenerVolume() const { return listenerVolume; }
    void SetListenerVolume(float value) { listenerVolume = glm::clamp(value, 0.0f, 1.0f); }

    // Oldest first. Valid until one starts or ends.
    std::span<const Sound> Playing() const { return playing; }

    // For every one-shot, whether played here or on a source.
    Event<const AudioClip&, const Node&> OnOneShot;

private:
    friend class AudioSource;

    void Start(Sound sound);
    void Advance();

    std::vector<Sound> playing;
    std::uint64_t latestNumber = 0;
    float listenerVolume = 1;
};

} // namespace Tolvan
