// Where an enemy wanders: random points about the centre of its area that it can walk to.
#pragma once

#include "engine/core/math.h"

#include <vector>

namespace Tolvan {

class Node;

// A point of the mesh near the point that a complete path leads to from the node, or the centre where there is none.
Vec3 ReachablePointNear(const Node& walker, Vec3 point, Vec3 centre, float searchRadius, std::vector<Vec3>& path);

} // namespace Tolvan
