// The worn paths between the places. They are gentle, and nothing stands on them.
#pragma once

#include "content/island/places.h"

#include <vector>

namespace Tolvan {

struct Trail {
    const Place* from;
    const Place* to;
    // On the map, a few metres apart, from the one place to the other.
    std::vector<Vec2> points;
};

std::vector<Trail> Trails();

// The points to steer for, one after the other, along the shortest run of trails.
std::vector<Vec2> Route(const Place& from, const Place& to);

} // namespace Tolvan
