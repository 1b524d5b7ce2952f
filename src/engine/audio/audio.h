// Where the game asks for sounds. An output listens to it; with none the game is silent and otherwise the same.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/core/node.h"
#include "engine/core/service.h"

namespace Tolvan {

class Audio : public Service<Audio> {
public:
    // Plays to its end, over whatever else is playing. No clip plays nothing.
    void PlayOneShot(const AudioClip& clip, const Node& source) const {
        if (clip) OnOneShot.Raise(clip, source);
    }

    Event<const AudioClip&, const Node&> OnOneShot;
};

} // namespace Tolvan
