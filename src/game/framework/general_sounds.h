// The interface and feedback clips, which play at the player.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace Tolvan {

class GeneralSoundsModel : public Component {
public:
    struct Sounds {
        AudioClip buttonClick;
        AudioClip questComplete;
        AudioClip questStarted;
        AudioClip levelUp;
        AudioClip itemBroken;
        AudioClip consume;
        AudioClip pickup;
        AudioClip craft;
        AudioClip lose;
    };

    Sounds sounds;

    void PlaySound(const AudioClip& clip) const;
};

// For a template to wire a control or an animation to a clip.
class PlaySingleSound : public Component, public Cloneable {
public:
    AudioClip sound;

    void Play() const;
};

} // namespace Tolvan
