/*
 * Snaps a wished-for point to the navigation mesh and accepts it only if the walker has a complete
 * path there, so a partial path counts as unreachable.
 */
#include "game/world/enemies/tasks/area_point.h"

#include "engine/core/node.h"
#include "engine/navigation/navigation.h"

namespace Tolvan {

std::optional<Vec3> ReachablePointNear(const Node& walker, Vec3 point, float searchRadius, std::vector<Vec3>& path) {
    const Navigation& navigation = Navigation::Instance();
    const std::optional<Vec3> sampled = navigation.SamplePosition(point, searchRadius);
    if (!sampled || navigation.FindPath(walker.Position(), *sampled, path) != PathStatus::Complete) return std::nullopt;
    return sampled;
}

} // namespace Tolvan
