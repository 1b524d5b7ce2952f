#include "game/world/enemies/tasks/area_point.h"

#include "engine/core/node.h"
#include "engine/navigation/navigation.h"

namespace Tolvan {

Vec3 ReachablePointNear(const Node& walker, Vec3 point, Vec3 centre, float searchRadius, std::vector<Vec3>& path) {
    const Navigation& navigation = Navigation::Instance();
    const std::optional<Vec3> sampled = navigation.SamplePosition(point, searchRadius);
    if (sampled && navigation.FindPath(walker.Position(), *sampled, path) == PathStatus::Complete) return *sampled;
    return centre;
}

} // namespace Tolvan
