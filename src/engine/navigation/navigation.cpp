/*
 * Keeps a navigation mesh of square tiles around a followed point, walks the crowd of agents on it
 * and answers questions about paths. Each OnAnimate builds at most one tile: first those that
 * Rebuild put in waiting, then the nearest one missing from built. Each OnSimulate advances the
 * crowd and passes the new positions to the agents, whose entries in agents sit at their crowd
 * indices. Paths and samples go through Nearest, which puts a free point onto a polygon.
 */
#include "engine/navigation/navigation.h"

#include "engine/core/engine.h"
#include "engine/core/failure.h"
#include "engine/navigation/nav_mesh_agent.h"

#include <DetourAlloc.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>

namespace Tolvan {
namespace {

// Polygon references leave Nearest as plain 32-bit numbers, and Detour can also be built with
// 64-bit ones.
static_assert(std::is_same_v<dtPolyRef, std::uint32_t>);

// Both limits size buffers that FindPath reuses, though it is const, so two searches must not run
// at once.
constexpr std::size_t maxPathPolygons = 4096;
constexpr std::size_t maxCorners = 256;

bool IsFinite(Vec3 point) {
    return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
}

int TileIndex(float coordinate, float size) {
    // Rounds down and not towards zero. With tiles of 16, -3 belongs to tile -1, but a bare cast
    // would put it into tile 0 along with 3.
    return static_cast<int>(std::floor(coordinate / size));
}

} // namespace

Navigation::Navigation(const NavigationSettings& chosen)
    : settings(chosen),
      mesh(dtAllocNavMesh(), dtFreeNavMesh),
      query(dtAllocNavMeshQuery(), dtFreeNavMeshQuery),
      crowd(dtAllocCrowd(), dtFreeCrowd),
      filter(std::make_unique<dtQueryFilter>()),
      agents(static_cast<std::size_t>(settings.maxAgents)),
      polygons(maxPathPolygons),
      straight(maxCorners * 3) {
    dtNavMeshParams params{};
    params.orig[0] = settings.origin.x;
    params.orig[1] = settings.origin.y;
    params.orig[2] = settings.origin.z;
    params.tileWidth = params.tileHeight = settings.TileSize();
    params.maxTiles = settings.maxTiles;
    params.maxPolys = settings.maxPolygonsPerTile;
    // The mesh has to be initialised first, since the query and the crowd are both set up on it.
    Require(dtStatusSucceed(mesh->init(&params)), "the navigation mesh has too many tiles or polygons");
    Require(dtStatusSucceed(query->init(mesh.get(), settings.queryNodes)), "the navigation query has no room");
    Require(crowd->init(settings.maxAgents, settings.maxAgentRadius, mesh.get()), "the crowd has no room");
    // Agents move with the bodies, at a steady pace; the tiles are built between the frame and its picture.
    Engine::Instance().OnSimulate.Add(this, &Navigation::Step);
    Engine::Instance().OnAnimate.Add(this, &Navigation::BuildNext);
}

Navigation::~Navigation() = default;

Navigation::TileKey Navigation::KeyOf(int x, int z) {
    // Without the cast to unsigned, a negative z would spread its sign over the upper half and
    // destroy x. For x = 1 and z = -1 the key is 0x1ffffffff.
    return (static_cast<TileKey>(x) << 32) | static_cast<std::uint32_t>(z);
}

void Navigation::Follow(Vec3 point) {
    // A point with NaN or infinity is ignored, and the former one stays in force, so TileIndex
    // gets finite numbers to convert.
    if (IsFinite(point)) followed = point;
}

void Navigation::Rebuild(const Bounds& region) {
    // A tile is built with a border, so a change just outside it reaches into it too.
    const float margin = static_cast<float>(builder.BorderCells()) * settings.cellSize;
    // Tiles not built so far need no entry, as they will see the changed world when their turn
    // comes. One already waiting is not queued twice.
    for (const TileKey key : built) {
        const Bounds reach = TileOf(key).Grown(margin);
        if (reach.Overlaps(region) && std::ranges::find(waiting, key) == waiting.end()) waiting.push_back(key);
    }
}

Bounds Navigation::TileOf(TileKey key) const {
    // Narrowing the lower half to a signed 32-bit number brings a negative z back: 0xffffffff
    // becomes -1.
    return builder.TileBounds(static_cast<int>(key >> 32), static_cast<std::int32_t>(key & 0xffffffff));
}

void Navigation::BuildNext() {
    // One tile a call spreads the cost over frames. Tiles that are out of date go before missing
    // ones, so a steady stream of Rebuild calls delays the growth of the mesh.
    if (!waiting.empty()) {
        const TileKey key = waiting.front();
        waiting.erase(waiting.begin());
        BuildTile(key);
    } else if (const auto missing = NearestMissingTile()) {
        BuildTile(*missing);
    }
}

void Navigation::Step() {
    crowd->update(static_cast<float>(Time::physicsStepSeconds), nullptr);
    // Follows the update, so that nodes get the positions of this step and not of the last.
    MoveAgents();
}

bool Navigation::IsSettled() const {
    // Also true before Follow has been given a point, as nothing is missing then.
    return waiting.empty() && !NearestMissingTile();
}

std::optional<Navigation::TileKey> Navigation::NearestMissingTile() const {
    if (!followed) return std::nullopt;
    const float size = settings.TileSize();
    const int centerX = TileIndex(followed->x - settings.origin.x, size);
    const int centerZ = TileIndex(followed->z - settings.origin.z, size);
    const int around = settings.tilesAround;
    std::optional<TileKey> nearest;
    int nearestDistance = 0;
    // Looks at a square of tiles, 25 of them when tilesAround is 2. Squared distances in whole
    // tiles are enough for comparing, and on a tie the first one found stays.
    for (int dx = -around; dx <= around; ++dx) {
        for (int dz = -around; dz <= around; ++dz) {
            const TileKey key = KeyOf(centerX + dx, centerZ + dz);
            const int distance = dx * dx + dz * dz;
            if (!built.contains(key) && (!nearest || distance < nearestDistance)) {
                nearest = key;
                nearestDistance = distance;
            }
        }
    }
    return nearest;
}

void Navigation::BuildTile(TileKey key) {
    const auto x = static_cast<int>(key >> 32);
    const auto z = static_cast<std::int32_t>(key & 0xffffffff);
    // The mesh refuses a tile where one already lies, so the old one has to go first.
    if (const dtTileRef old = mesh->getTileRefAt(x, z, 0)) mesh->removeTile(old, nullptr, nullptr);
    // Noted even if the tile turns out empty or cannot be added. Otherwise NearestMissingTile
    // would name it again at each call, and the tiles further out would not get their turn.
    built.insert(key);
    const std::optional<TileData> data = builder.Build(x, z);
    if (!data) return;
    // With DT_TILE_FREE_DATA the mesh owns the bytes once the tile is added. After a failure they
    // are still ours, which is why they can be offered a second time and are freed at the end.
    dtStatus added = mesh->addTile(data->bytes, data->size, DT_TILE_FREE_DATA, 0, nullptr);
    // This detail means that all tile slots are taken. Dropping the farthest tile frees one, and
    // the addition is tried once more.
    if (dtStatusDetail(added, DT_OUT_OF_MEMORY) && DropFarthestTile())
        added = mesh->addTile(data->bytes, data->size, DT_TILE_FREE_DATA, 0, nullptr);
    if (dtStatusFailed(added)) dtFree(data->bytes);
}

bool Navigation::DropFarthestTile() {
    const dtNavMesh& tiles = *mesh;
    const dtMeshTile* farthest = nullptr;
    // Below any real distance, so that even a tile centred on the followed point can be chosen.
    float farthestDistance = -1;
    for (int i = 0; i < tiles.getMaxTiles(); ++i) {
        const dtMeshTile* tile = tiles.getTile(i);
        // The slot holds no tile.
        if (tile->header == nullptr) continue;
        const Vec3 low{tile->header->bmin[0], 0, tile->header->bmin[2]};
        const Vec3 high{tile->header->bmax[0], 0, tile->header->bmax[2]};
        // Heights are flattened on both sides. Without a followed point, distance counts from the
        // world's origin.
        const Vec3 center = followed.value_or(Vec3{0}) * Vec3{1, 0, 1};
        if (const float distance = glm::distance((low + high) / 2.0f, center); distance > farthestDistance) {
            farthest = tile;
            farthestDistance = distance;
        }
    }
    if (farthest == nullptr) return false;
    // Forgotten, so that it is built again when it is next near.
    built.erase(KeyOf(farthest->header->x, farthest->header->y));
    return dtStatusSucceed(mesh->removeTile(tiles.getTileRef(farthest), nullptr, nullptr));
}

std::optional<std::pair<std::uint32_t, Vec3>> Navigation::Nearest(Vec3 point, Vec3 extents) const {
    if (!IsFinite(point) || !IsFinite(extents)) return std::nullopt;
    dtPolyRef polygon = 0;
    Vec3 nearest{0};
    // Finding nothing is not a failure to Detour: it succeeds and leaves the polygon at 0, so both
    // are checked.
    if (dtStatusFailed(query->findNearestPoly(&point.x, &extents.x, filter.get(), &polygon, &nearest.x)) ||
        polygon == 0)
        return std::nullopt;
    // A search that lies wholly above or below a tile is moved into it, so the nearest can be further than asked.
    const Vec3 off = glm::abs(nearest - point);
    // Height gets one cell of slack for the rounding of the mesh: with an extent of 2 and cells of
    // 0.2, up to 2.2 passes.
    if (off.x > extents.x || off.z > extents.z || off.y > extents.y + settings.cellHeight) return std::nullopt;
    return std::pair{polygon, nearest};
}

// Finds a chain of polygons first, then pulls a line straight through it to get the corners. When
// the result is Invalid, corners is left empty.
PathStatus Navigation::FindPath(Vec3 from, Vec3 to, std::vector<Vec3>& corners) const {
    corners.clear();
    const auto start = Nearest(from, settings.searchExtents);
    const auto end = Nearest(to, settings.searchExtents);
    if (!start || !end) return PathStatus::Invalid;

    // A search that has looked at enough polygons settles for the nearest that it reached, as when the end cannot be
    // reached at all, so that no question costs more than one about a place not far away.
    int count = 0;
    int steps = 0;
    dtStatus found =
        query->initSlicedFindPath(start->first, end->first, &start->second.x, &end->second.x, filter.get());
    // The search may be over at once, as when both ends lie on the same polygon; then there is
    // nothing to update.
    if (dtStatusInProgress(found)) found = query->updateSlicedFindPath(settings.searchSteps, &steps);
    if (!dtStatusFailed(found))
        found = query->finalizeSlicedFindPath(polygons.data(), &count, static_cast<int>(polygons.size()));
    if (dtStatusFailed(found) || count == 0) return PathStatus::Invalid;
    // The second test also catches a chain cut off by the size of the buffer, which ends on
    // another polygon than the one asked for.
    const bool partial = dtStatusDetail(found, DT_PARTIAL_RESULT) || polygons[count - 1] != end->first;
    Vec3 target = end->second;
    // The line has to end on the last polygon reached, so the target moves to the point there that
    // is nearest to the wanted end.
    if (partial) query->closestPointOnPoly(polygons[count - 1], &end->second.x, &target.x, nullptr);

    int cornerCount = 0;
    if (dtStatusFailed(query->findStraightPath(&start->second.x, &target.x, polygons.data(), count, straight.data(),
                                               nullptr, nullptr, &cornerCount, static_cast<int>(maxCorners))))
        return PathStatus::Invalid;
    // Corners lie as three floats each, so corner 2 starts at index 6.
    for (std::size_t i = 0; i < static_cast<std::size_t>(cornerCount) * 3; i += 3)
        corners.emplace_back(straight[i], straight[i + 1], straight[i + 2]);
    return partial ? PathStatus::Partial : PathStatus::Complete;
}

std::optional<Vec3> Navigation::SamplePosition(Vec3 point, float radius) const {
    // Written this way round so that NaN is turned away too.
    if (!(radius > 0)) return std::nullopt;
    const auto found = Nearest(point, Vec3{radius});
    // The search covers a box, whose corners reach beyond the radius. With radius 1, a point off
    // by 0.9 in both x and z passes the box, but is 1.27 away and is refused.
    if (!found || glm::distance(found->second, point) > radius) return std::nullopt;
    return found->second;
}

void Navigation::MoveAgents() {
    for (std::size_t i = 0; i < agents.size(); ++i) {
        NavMeshAgent* agent = agents[i];
        if (agent == nullptr) continue;
        const dtCrowdAgent& walker = *crowd->getAgent(static_cast<int>(i));
        if (walker.state == DT_CROWDAGENT_STATE_INVALID) {
            // It stood where no tile was built yet: try again from where it is.
            const std::optional<Vec3> destination = agent->destination;
            if (agent->Warp(agent->GetNode().Position()) && destination) agent->SetDestination(*destination);
            continue;
        }
        agent->TookStep(Vec3{walker.npos[0], walker.npos[1], walker.npos[2]});
    }
}

} // namespace Tolvan
