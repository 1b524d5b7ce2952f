// The lie of the land, as placed by hand. Places are x and z in metres.
#pragma once

#include "content/island/chart.h"

namespace Tolvan {

// The land away from the shore passes close to these heights.
struct SpotHeight {
    Vec2 place;
    float height;
};

// Has its full effect in the middle, and none beyond its radius.
struct Area {
    Stretch middle;
    float radius;
};

struct Hill {
    Area area;
    float height;
    // At 0 it is a smooth dome; at 1 a peak with ridges, gullies and ledges.
    float ruggedness = 0;
};

// Ground that is cut or built up to one height: a shelf to stand on, a sea stack, a gorge.
struct Level {
    Area area;
    float height;
    // Beyond the radius, it meets the ground around it over this distance.
    float bank;
    // How far its edge wanders.
    float raggedness = 0;
};

struct Geography {
    std::vector<Vec2> coast;
    // Where the coast is a cliff and not a beach.
    std::vector<Area> cliffs;
    std::vector<SpotHeight> spotHeights;
    std::vector<Hill> hills;
    // Each is laid over those before it.
    std::vector<Level> levels;

    // Where the sand reaches further inland.
    std::vector<Area> dunes;
    std::vector<Area> jungle;
    std::vector<Area> swamp;
    std::vector<Area> savanna;
    std::vector<Area> heights;
    std::vector<Area> orchard;
    std::vector<Area> bamboo;
    // Always wooded, and never.
    std::vector<Area> woods;
    std::vector<Area> glades;
    // Trodden bare.
    std::vector<Area> yards;
    // Nothing is scattered here.
    std::vector<Area> clearings;
};

Geography IslandGeography();

// How far a place belongs to any of the areas, from 0 to 1. It fades over the outer `fringe` of a radius.
float Cover(std::span<const Area> areas, Vec2 place, float fringe = 0.35f);

} // namespace Tolvan
