// Small components that dress a scene.
#pragma once

#include "engine/core/component.h"
#include "engine/core/listener.h"
#include "engine/core/math.h"

namespace Tolvan {

class WaterSurface;

// Keeps its node turned towards the target, if there is one.
class LookAt : public Component {
public:
    Ref<Node> target;

private:
    void Frame() override;
};

// Keeps its node turned as the main camera is, so that something flat always shows its face.
class BillBoard : public Component {
    void Frame() override;
};

// Keeps its node where the player is.
class FollowPlayer : public Component {
    void Created() override;
    void FrameEnd() override;

    Ref<Node> player;
};

// Slides the ripples of the water on its node, in repeats a second.
class AnimatedUVs : public Component {
public:
    float speedY = 0.5f;
    float speedx = 0;

private:
    void Started() override;
    void Frame() override;

    Ref<WaterSurface> surface;
    // Summed exactly enough to stay smooth for days.
    double offsety = 0;
    double offsetx = 0;
};

// Switches the fog for as long as the camera on its node draws.
class NoFogOnCamera : public Component {
public:
    bool AllowFog = false;

private:
    void Enabled() override;
    void Disabled() override { subscriptions.Clear(); }

    Subscriptions subscriptions;
    bool FogOn = false;
};

// As it starts, gives the terrain the values of the engine's quality level.
class TerrainQualitySettings : public Component {
    void Started() override;
};

} // namespace Tolvan
