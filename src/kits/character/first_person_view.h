// The character's eyes, on a child of its node. Looking sideways turns the character, and up or down only this.
#pragma once

#include "kits/character/character_locomotion.h"

namespace Tolvan {

class FirstPersonView : public Component {
public:
    Ref<CharacterLocomotion> character;
    // From the feet to the eyes.
    Vec3 lookOffset{0, 1.65f, 0};
    // For each unit of the look axes.
    float degreesPerUnit = 0.0015f;
    // The head dips by this much once in every stride. Both are in metres.
    float bobDepth = 0.035f;
    float strideLength = 2;

    // In degrees below the horizon.
    float Pitch() const { return pitch; }
    void SetPitch(float degrees);

private:
    void Enabled() override;
    void FrameEnd() override;
    void Disabled() override { subscriptions.Clear(); }

    void Look(Vec2 units);
    void Land(float fallHeight);
    void Reset();
    Vec3 Bob(float seconds);
    float Dip(float seconds);
    void PlaceEyes(Vec3 sway) const;

    float pitch = 0;
    float strides = 0;
    float bobStrength = 0;
    float dipDepth = 0;
    float sinceLanding = 0;
    Subscriptions subscriptions;
};

} // namespace Tolvan
