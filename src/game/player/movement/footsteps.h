// The sounds of the player's steps, strokes and landings.
#pragma once

#include "engine/audio/audio_source.h"
#include "game/world/water/water_detector.h"
#include "kits/character/character_locomotion.h"

namespace Tolvan {

class PlayerFoostepsEffect : public Component {
public:
    // This and the two below are used without a check, so they must be set before the component
    // runs.
    Ref<CharacterLocomotion> characterLocomotion;
    Ref<WaterDetector> waterDetector;
    Ref<AudioSource> audioSource;
    AudioClip groundStep1;
    AudioClip groundStep2;
    AudioClip waterStep1;
    AudioClip waterStep2;
    AudioClip waterSwim1;
    AudioClip waterSwim2;
    AudioClip fallGround;
    AudioClip fallWater;
    // Steps to the metre.
    float stepsSpeed = 4;
    // A lower fall lands in silence; one of exactly this height is heard.
    float minHeightFallSound = 0.3f;

private:
    void Enabled() override;
    void Frame() override;
    void Disabled() override { subscriptions.Clear(); }

    const AudioClip& NextStep() const;
    void Land(float height) const;

    // The part of a step covered so far, not seconds. It keeps its value while the player stands
    // or is in the air.
    float timer = 0;
    bool isFirstStep = true;
    Subscriptions subscriptions;
};

} // namespace Tolvan
