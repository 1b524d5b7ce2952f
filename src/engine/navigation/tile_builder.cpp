/*
 * Gathers the colliders around one tile as triangles and blocking volumes, voxelizes them with
 * Recast and packs the resulting polygons into bytes for Detour. Build runs the steps in order:
 * Gather fills the member arrays, the settings and the gathered heights fix the grid, Voxelize
 * makes the meshes and Pack serializes them. The arrays are shared between the steps and refilled
 * by the next Gather, so one builder does one tile at a time. Geometry is taken from a border
 * around the tile too, so that the cut at its edge already knows what stands next door.
 */
#include "engine/navigation/tile_builder.h"

#include "engine/physics/physics.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace Tolvan {
namespace {

// Every tile is walkable ground; the flag lets the default query filter pass it.
constexpr unsigned short walkableFlag = 1;
// The most corners that Detour's tiles hold per polygon; with more, dtCreateNavMeshData would
// refuse the mesh.
constexpr int maxVerticesPerPolygon = 6;
constexpr std::size_t colliderCapacity = 4096;
constexpr float groundBias = 0.01f;

// Recast's objects come from its own allocator, so plain delete would not do. The overload is
// picked by the pointer's type.
struct RecastFree {
    void operator()(rcHeightfield* field) const { rcFreeHeightField(field); }
    void operator()(rcCompactHeightfield* field) const { rcFreeCompactHeightfield(field); }
    void operator()(rcContourSet* contours) const { rcFreeContourSet(contours); }
    void operator()(rcPolyMesh* mesh) const { rcFreePolyMesh(mesh); }
    void operator()(rcPolyMeshDetail* mesh) const { rcFreePolyMeshDetail(mesh); }
};

template <class T>
using RecastPtr = std::unique_ptr<T, RecastFree>;

// What has to outlive Voxelize. Pack has it copied into the tile's bytes, so all of it can go when
// Build returns.
struct Built {
    RecastPtr<rcCompactHeightfield> field{rcAllocCompactHeightfield()};
    RecastPtr<rcPolyMesh> mesh{rcAllocPolyMesh()};
    RecastPtr<rcPolyMeshDetail> detail{rcAllocPolyMeshDetail()};
};

// Leaves bmin and bmax at zero for Build to fill in.
rcConfig ConfigFor(const NavigationSettings& settings, int border) {
    rcConfig config{};
    config.cs = settings.cellSize;
    config.ch = settings.cellHeight;
    config.walkableSlopeAngle = settings.maxSlope;
    // Recast counts these in whole cells, rounded to the cautious side: height and radius up,
    // climb down. The default 1.8 m, 0.5 m and 0.4 m become 18, 5 and 1 cells.
    config.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / settings.cellHeight));
    config.walkableClimb = static_cast<int>(std::floor(settings.agentClimb / settings.cellHeight));
    config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / settings.cellSize));
    config.maxEdgeLen = static_cast<int>(12 / settings.cellSize);
    config.maxSimplificationError = 1.3f;
    // Areas are counted in cells: at 0.4 m, an isolated patch below 64 cells, about 10 square
    // metres, is dropped, and regions below 400 cells are merged into a neighbour where possible.
    config.minRegionArea = 8 * 8;
    config.mergeRegionArea = 20 * 20;
    config.maxVertsPerPoly = maxVerticesPerPolygon;
    // These two are world units, not cells.
    config.detailSampleDist = settings.cellSize * 6;
    config.detailSampleMaxError = settings.cellHeight;
    config.tileSize = settings.tileCells;
    config.borderSize = border;
    // The border lies on both sides: 40 cells and a border of 4 make 48.
    config.width = config.height = settings.tileCells + 2 * border;
    return config;
}

// Voxelizes the gathered triangles and cuts the walkable part into polygons, in the usual order of steps.
bool Voxelize(rcContext& context, const rcConfig& config, const std::vector<float>& vertices,
              const std::vector<int>& triangles, const std::vector<unsigned char>& areas,
              const std::vector<SolidVolume>& solids, Built& built) {
    const RecastPtr<rcHeightfield> solid{rcAllocHeightfield()};
    const auto vertexCount = static_cast<int>(vertices.size() / 3);
    const auto triangleCount = static_cast<int>(areas.size());
    if (!rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin, config.bmax, config.cs,
                             config.ch) ||
        !rcRasterizeTriangles(&context, vertices.data(), vertexCount, triangles.data(), areas.data(), triangleCount,
                              *solid, config.walkableClimb))
        return false;
    // This one can make low spans walkable again, so it has to run before the ledge filter, whose
    // verdict it would otherwise undo.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    rcCompactHeightfield& field = *built.field;
    const RecastPtr<rcContourSet> contours{rcAllocContourSet()};
    if (!rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, field)) return false;
    // Before the erosion, so that walkers keep their distance from the volumes too.
    for (const SolidVolume& volume : solids)
        rcMarkConvexPolyArea(&context, volume.outline.data(), volume.corners, volume.low, volume.high, RC_NULL_AREA,
                             field);
    // Each step reads what the one before it left, and the first failure ends the chain. Erosion
    // takes a walker's radius off the walkable area, so that a path may be followed by the
    // walker's centre. The border is set apart as regions of its own, which yield no polygons.
    // Success may still mean a mesh without polygons.
    return rcErodeWalkableArea(&context, config.walkableRadius, field) && rcBuildDistanceField(&context, field) &&
           rcBuildRegions(&context, field, config.borderSize, config.minRegionArea, config.mergeRegionArea) &&
           rcBuildContours(&context, field, config.maxSimplificationError, config.maxEdgeLen, *contours) &&
           rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *built.mesh) &&
           rcBuildPolyMeshDetail(&context, *built.mesh, field, config.detailSampleDist, config.detailSampleMaxError,
                                 *built.detail);
}

std::optional<TileData> Pack(const NavigationSettings& settings, const rcConfig& config, int x, int z, Built& built) {
    rcPolyMesh& mesh = *built.mesh;
    // Flags start at zero, and a polygon without any is passed over by path searches.
    for (int i = 0; i < mesh.npolys; ++i)
        if (mesh.areas[i] == RC_WALKABLE_AREA) mesh.flags[i] = walkableFlag;

    dtNavMeshCreateParams params{};
    params.verts = mesh.verts;
    params.vertCount = mesh.nverts;
    params.polys = mesh.polys;
    params.polyAreas = mesh.areas;
    params.polyFlags = mesh.flags;
    params.polyCount = mesh.npolys;
    params.nvp = mesh.nvp;
    params.detailMeshes = built.detail->meshes;
    params.detailVerts = built.detail->verts;
    params.detailVertsCount = built.detail->nverts;
    params.detailTris = built.detail->tris;
    params.detailTriCount = built.detail->ntris;
    // Detour wants these in world units, where the config has them in cells.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentClimb;
    params.tileX = x;
    // Detour's second tile axis is the world's z.
    params.tileY = z;
    // Recast has already taken the border off the mesh's bounds, so they are the tile's own
    // square, unlike those in the config.
    rcVcopy(params.bmin, mesh.bmin);
    rcVcopy(params.bmax, mesh.bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;

    TileData data;
    if (!dtCreateNavMeshData(&params, &data.bytes, &data.size)) return std::nullopt;
    return data;
}

} // namespace

// Keeps a reference to the settings, which must outlive the builder; Navigation declares them
// first for that reason.
TileBuilder::TileBuilder(const NavigationSettings& chosen) : settings(chosen), colliders(colliderCapacity) {}

// The heights come from the settings and not from the origin. By default tile (1, -1) runs from 16
// to 32 in x and from -16 to 0 in z.
Bounds TileBuilder::TileBounds(int x, int z) const {
    const float size = settings.TileSize();
    const Vec3 min = settings.origin + Vec3{static_cast<float>(x) * size, 0, static_cast<float>(z) * size};
    return {{min.x, settings.lowest, min.z}, {min.x + size, settings.highest, min.z + size}};
}

// Erosion also eats inwards from the edge of the grid. The border is wider than that by three
// cells, so the loss stays outside the tile's own square. By default it is 1 + 3 = 4 cells.
int TileBuilder::BorderCells() const {
    return static_cast<int>(std::ceil(settings.agentRadius / settings.cellSize)) + 3;
}

// A step that fails gives the same empty result as a tile with nothing to walk on.
std::optional<TileData> TileBuilder::Build(int x, int z) {
    const int border = BorderCells();
    rcConfig config = ConfigFor(settings, border);
    // By default 4 cells of 0.4 m, so tile (0, 0) gathers from -1.6 to 17.6: 19.2 m, which is the
    // 48 cells of the config.
    const float margin = static_cast<float>(border) * settings.cellSize;
    Bounds region = TileBounds(x, z);
    region.min -= Vec3{margin, 0, margin};
    region.max += Vec3{margin, 0, margin};
    Gather(region);
    if (areas.empty()) return std::nullopt;

    // Start the wrong way round, so that the first vertex sets both. The grid then spans only the
    // heights in use.
    float low = settings.highest;
    float high = settings.lowest;
    for (std::size_t i = 1; i < vertices.size(); i += 3) {
        low = std::min(low, vertices[i]);
        high = std::max(high, vertices[i]);
    }
    config.bmin[0] = region.min.x;
    // On a grid of whole cells from the world's zero, raised a little so that ground at a whole number of cells is
    // not rounded up a cell: heights on the mesh then lie less than a cell above the ground.
    const float cells = std::floor(std::max(low, settings.lowest) / settings.cellHeight) - 1;
    // For flat ground at 0, cells is -1 and the grid begins at -0.09. The ground lies 0.9 cells
    // up, is rounded to 1 and ends at 0.01.
    config.bmin[1] = cells * settings.cellHeight + groundBias;
    config.bmin[2] = region.min.z;
    config.bmax[0] = region.max.x;
    config.bmax[1] = std::min(high, settings.highest) + settings.agentHeight;
    config.bmax[2] = region.max.z;

    // Keeps no log and no timings, so a failure shows only in what the steps return.
    rcContext context(false);
    Built built;
    if (!Voxelize(context, config, vertices, triangles, areas, solids, built) || built.mesh->npolys == 0)
        return std::nullopt;
    return Pack(settings, config, x, z, built);
}

// Clearing keeps the capacity, so later tiles reuse the memory.
void TileBuilder::Gather(const Bounds& region) {
    vertices.clear();
    triangles.clear();
    areas.clear();
    solids.clear();
    const OrientedBox box{region.Center(), region.Size() / 2.0f};
    for (const Collider* collider : Physics::OverlapBox(box, LayerMask::All(), colliders)) {
        // A layer in both masks counts as walkable.
        const bool walkable = settings.walkable.Contains(collider->Layer());
        if (!walkable && !settings.obstacles.Contains(collider->Layer())) continue;
        collider->ForEachShape(region, [&](const ConvexShape& shape) {
            if (const auto* triangle = std::get_if<Triangle>(&shape)) {
                AddTriangle(triangle->a, triangle->b, triangle->c, walkable);
            } else if (const auto* oriented = std::get_if<OrientedBox>(&shape)) {
                const Vec3 half = oriented->halfSize;
                const std::array axes{oriented->rotation * Vec3{half.x, 0, 0}, oriented->rotation * Vec3{0, half.y, 0},
                                      oriented->rotation * Vec3{0, 0, half.z}};
                AddBox(oriented->center, axes, walkable);
                if (!walkable) AddSolid(oriented->center, axes);
            } else {
                // A capsule counts as the box around it.
                const Bounds bounds = BoundsOf(shape);
                const Vec3 half = bounds.Size() / 2.0f;
                const std::array axes{Vec3{half.x, 0, 0}, Vec3{0, half.y, 0}, Vec3{0, 0, half.z}};
                AddBox(bounds.Center(), axes, walkable);
                if (!walkable) AddSolid(bounds.Center(), axes);
            }
        });
    }
}

// Corners are not shared between triangles. There is one area for each triangle, and Voxelize
// takes the triangle count from the areas, so the arrays must grow together.
void TileBuilder::AddTriangle(Vec3 a, Vec3 b, Vec3 c, bool walkable) {
    const auto first = static_cast<int>(vertices.size() / 3);
    for (const Vec3 corner : {a, b, c}) vertices.insert(vertices.end(), {corner.x, corner.y, corner.z});
    triangles.insert(triangles.end(), {first, first + 1, first + 2});
    // Only the front of a walkable triangle can be stood on, and only where it is not too steep.
    const Vec3 normal = glm::cross(b - a, c - a);
    const float length = glm::length(normal);
    const float steepest = std::cos(glm::radians(settings.maxSlope));
    // At 45 degrees the limit is about 0.71: a slope of 30 degrees gives 0.87 and passes, one of
    // 60 gives 0.5 and does not. A triangle without area is caught before the division. Those that
    // fail are still added, as they block.
    const bool flatEnough = length > 0 && normal.y / length > steepest;
    areas.push_back(walkable && flatEnough ? RC_WALKABLE_AREA : RC_NULL_AREA);
}

// The axes run from the centre to the middles of three faces, so they carry the half sizes.
void TileBuilder::AddBox(Vec3 center, const std::array<Vec3, 3>& axes, bool walkable) {
    for (int axis = 0; axis < 3; ++axis) {
        const Vec3 across = axes[(axis + 1) % 3];
        const Vec3 along = axes[(axis + 2) % 3];
        for (const float side : {-1.0f, 1.0f}) {
            const Vec3 outwards = axes[axis] * side;
            const Vec3 face = center + outwards;
            std::array corners{face - across - along, face + across - along, face + across + along,
                               face - across + along};
            // AddTriangle judges by the normal, so a face must wind outwards, or the underside
            // would pass for a floor. Swapping two opposite corners reverses the winding and keeps
            // the diagonal that both triangles share.
            if (glm::dot(glm::cross(corners[1] - corners[0], corners[2] - corners[0]), outwards) < 0)
                std::swap(corners[1], corners[3]);
            AddTriangle(corners[0], corners[1], corners[2], walkable);
            AddTriangle(corners[0], corners[2], corners[3], walkable);
        }
    }
}

void TileBuilder::AddSolid(Vec3 center, const std::array<Vec3, 3>& axes) {
    // The eight corners seen from above, and the outline around them, turning one way.
    std::array<Vec2, 8> points{};
    SolidVolume volume;
    volume.low = std::numeric_limits<float>::max();
    volume.high = std::numeric_limits<float>::lowest();
    // The bits of the number choose the signs: corner 5 is plus, minus, plus.
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 at = center + axes[0] * ((corner & 1) != 0 ? 1.0f : -1.0f) +
                        axes[1] * ((corner & 2) != 0 ? 1.0f : -1.0f) + axes[2] * ((corner & 4) != 0 ? 1.0f : -1.0f);
        points[static_cast<std::size_t>(corner)] = {at.x, at.z};
        volume.low = std::min(volume.low, at.y);
        volume.high = std::max(volume.high, at.y);
    }
    std::ranges::sort(points, [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    const auto turn = [](Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
    // Room for both halves before trimming: at most 7 kept from the first and 8 from the second.
    std::array<Vec2, 16> hull{};
    int count = 0;
    // Left to right along one side, then back along the other. Points that turn the wrong way, lie
    // on a line or repeat are dropped, so an upright box, whose corners coincide in pairs, leaves
    // four.
    for (int pass = 0; pass < 2; ++pass) {
        // Keeps the second half from removing points of the first.
        const int floor = count;
        for (int i = 0; i < 8; ++i) {
            const Vec2 point = points[static_cast<std::size_t>(pass == 0 ? i : 7 - i)];
            while (count >= floor + 2 && turn(hull[static_cast<std::size_t>(count - 2)],
                                              hull[static_cast<std::size_t>(count - 1)], point) <= 0)
                --count;
            hull[static_cast<std::size_t>(count++)] = point;
        }
        // Each half ends where the other begins.
        --count;
    }
    volume.corners = std::min(count, 8);
    for (int i = 0; i < volume.corners; ++i) {
        const Vec2 point = hull[static_cast<std::size_t>(i)];
        volume.outline[static_cast<std::size_t>(i) * 3] = point.x;
        volume.outline[static_cast<std::size_t>(i) * 3 + 2] = point.y;
    }
    // An upright panel without thickness covers no ground, and its faces block by themselves.
    if (volume.corners >= 3) solids.push_back(volume);
}

} // namespace Tolvan
