// The navigation mesh around a followed point, the paths across it and the crowd of agents that walk it.
// Each frame builds at most one tile, and each physics step moves the agents. Once the tiles near the followed
// point stand, neither allocates. Its agents must leave before it goes, so shut the engine down first.
#pragma once

#include "engine/core/object.h"
#include "engine/core/service.h"
#include "engine/navigation/navigation_settings.h"
#include "engine/navigation/tile_builder.h"

#include <cstdint>
#include <memory>
#include <unordered_set>

class dtCrowd;        // NOLINT(readability-identifier-naming)
class dtNavMesh;      // NOLINT(readability-identifier-naming)
class dtNavMeshQuery; // NOLINT(readability-identifier-naming)
class dtQueryFilter;  // NOLINT(readability-identifier-naming)

namespace Tolvan {

class NavMeshAgent;

enum class PathStatus { Complete, Partial, Invalid };

class Navigation : public Object, public Service<Navigation> {
public:
    explicit Navigation(const NavigationSettings& chosen = {});
    ~Navigation() override;

    const NavigationSettings& Settings() const { return settings; }

    void Follow(Vec3 point);
    // Builds again, one a frame, those tiles that reach into the region and stand already, as where a building
    // changed. The others are built when they are first needed.
    void Rebuild(const Bounds& region);
    // Whether every tile near the followed point stands as its world is now.
    bool IsSettled() const;

    // A partial path ends where the connected part of the mesh comes near the end. The corners run from the start to
    // the path's end; an invalid one has none.
    PathStatus FindPath(Vec3 from, Vec3 to, std::vector<Vec3>& corners) const;
    // The nearest point on the mesh within the radius.
    std::optional<Vec3> SamplePosition(Vec3 point, float radius) const;

private:
    friend class NavMeshAgent;

    using TileKey = std::int64_t;

    static TileKey KeyOf(int x, int z);
    Bounds TileOf(TileKey key) const;
    void BuildNext();
    void Step();
    std::optional<TileKey> NearestMissingTile() const;
    void BuildTile(TileKey key);
    // When the mesh is full, the tile farthest from the followed point makes way.
    bool DropFarthestTile();
    void MoveAgents();
    // Where the mesh is nearest to the point, within the extents.
    std::optional<std::pair<std::uint32_t, Vec3>> Nearest(Vec3 point, Vec3 extents) const;

    NavigationSettings settings;
    TileBuilder builder{settings};
    std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> mesh;
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query;
    std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> crowd;
    std::unique_ptr<dtQueryFilter> filter;
    std::optional<Vec3> followed;
    std::unordered_set<TileKey> built;
    std::vector<TileKey> waiting;
    std::vector<NavMeshAgent*> agents;
    mutable std::vector<std::uint32_t> polygons;
    mutable std::vector<float> straight;
};

} // namespace Tolvan
