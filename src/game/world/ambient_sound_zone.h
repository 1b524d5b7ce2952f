// Fades a place's sound, by day or by night, in while the player is there. The fades run on in a pause.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/listener.h"

namespace Tolvan {

class AudioSource;
class DetectPlayerZone;

class AmbientSoundZone : public Component {
public:
    Ref<DetectPlayerZone> detectPlayerZone;
    Ref<AudioSource> audioSource;
    AudioClip daySound;
    AudioClip nightSound;
    float fadeSoundDuration = 1;

    void StartPlay();
    void StopPlay();

private:
    void Created() override;
    void Enabled() override;
    void Disabled() override;

    void OnIsPlayerInZoneChanged();
    void OnDayNightChange();

    void Fade(Routine next);
    Routine FadeIn();
    Routine FadeOut();
    Routine FadeOutThenIn();
    void ChooseClip() const;
    float VolumeStep() const;

    Subscriptions subscriptions;
    RoutineHandle fade;
    float originalVolume = 1;
    bool isPlaying = false;
};

} // namespace Tolvan
