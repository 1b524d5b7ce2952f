// A level sheet of water around its node. It takes its colour and its shore from the depth of the terrain below.
#pragma once

#include "engine/core/color.h"
#include "engine/core/listed.h"

namespace Tolvan {

// Each has all that the one before has.
enum class WaterDetail { Plain, Rippling, Sparkling };

class WaterSurface : public Listed<WaterSurface> {
public:
    // Along x and z, in metres. Its edges should be buried in the ground, unless it is the sea.
    Vec2 size{10};
    // The sea goes on to the horizon, and breaks on its shores.
    bool isSea = false;
    WaterDetail detail = WaterDetail::Sparkling;

    Color shallowColor = Rgb(0x4fe0cf);
    Color deepColor = Rgb(0x1272b8);
    // Where it has its deep colour and hides the ground, in metres.
    float opaqueDepth = 5;

    // Slides the picture of the ripples, in repeats of it. A repeat is about 24 m.
    Vec2 textureOffset{0};
};

} // namespace Tolvan
