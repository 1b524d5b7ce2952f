// Where an enemy may go: the point of the mesh nearest a wished-for point, when a whole path leads there.
#pragma once

#include "engine/core/math.h"

#include <optional>
#include <vector>

namespace Tolvan {

class Node;

// Within the radius of the point; the path is only room to work in.
std::optional<Vec3> ReachablePointNear(const Node& walker, Vec3 point, float searchRadius, std::vector<Vec3>& path);

} // namespace Tolvan
