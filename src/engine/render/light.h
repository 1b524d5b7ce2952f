// A source of light: the sun, or a flame that lights what stands near it.
#pragma once

#include "engine/core/color.h"
#include "engine/core/listed.h"

namespace Tolvan {

// A directional light shines along its node's forward; only the strongest counts. Once it has set, it shines from the
// opposite side, as the moon.
enum class LightKind { Directional, Point };

class Light : public Listed<Light>, public Cloneable {
public:
    LightKind kind = LightKind::Point;
    Color color = Colors::white;
    float intensity = 1;
    // For a directional light: how much of it comes back from the ground.
    float bounceIntensity = 1;
    // For a point light: where it has faded to nothing, in metres, and how far it wavers, from 0 to 1. The four that
    // are nearest to the eye count.
    float range = 8;
    float flicker = 0;
};

} // namespace Tolvan
