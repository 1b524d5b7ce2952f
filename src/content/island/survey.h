// What kind of ground there is at each place, which decides its colour and what grows on it.
#pragma once

#include "content/island/geography.h"
#include "engine/core/color.h"
#include "engine/core/height_field.h"

namespace Tolvan {

struct Site {
    Vec3 position;
    // Rise over run.
    float slope;
    // Over the sea, or the pool that it lies in. It is below 0 under water.
    float aboveWater;
    bool isFreshWater;
    // In metres.
    float inland;
    float fromTread;

    // Each from 0 to 1. What is none of the regions is meadow.
    float sand;
    float wooded;
    float jungle;
    float swamp;
    float savanna;
    float heights;
    float orchard;
    float bamboo;

    float Meadow() const { return (1 - jungle) * (1 - swamp) * (1 - savanna) * (1 - heights) * (1 - orchard); }

    // From 0 to 1, in patches about this large, as plants and stones gather. They are rarer as `from` rises to 1.
    float Drift(float size, std::uint32_t seed, float from = 0.1f) const;
};

class Survey {
public:
    Survey(const Geography& geography, const HeightField& surveyed, Chart shoreChart, Chart treadChart);

    Site At(Vec2 place) const;
    Color ColorAt(Vec2 place) const;

    // Too deep for anything to stand or be seen there. It is much quicker to ask than At.
    bool IsOpenSea(Vec2 place) const;

private:
    const HeightField& ground;
    Chart shore;
    Chart treads;
    Chart dunes;
    Chart wooded;
    Chart jungle;
    Chart swamp;
    Chart savanna;
    Chart heights;
    Chart orchard;
    Chart bamboo;
};

// Of the grass there, if there were any.
Color TurfColor(const Site& site);

} // namespace Tolvan
