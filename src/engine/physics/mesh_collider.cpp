/*
 * Turns meshes and height fields into world-space triangles for whoever asks about a region. Both
 * colliders take the region into their own space, gather the triangles there and send them out
 * through VisitInWorld, which keeps their winding right and drops the flat ones. A mesh searches a
 * Bullet tree that is built once, while the terrain makes its triangles from the grid at each
 * visit and stores none. The winding matters throughout, since casts hit a triangle only from its
 * front.
 */
#include "engine/physics/mesh_collider.h"

#include "engine/physics/bullet.h"
#include "engine/render/mesh.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include <algorithm>

namespace Tolvan {
namespace {

std::vector<Triangle> TrianglesOf(const Mesh& mesh) {
    const auto corner = [&mesh](std::size_t index) { return mesh.Vertices()[mesh.Indices()[index]].position; };
    std::vector<Triangle> triangles;
    // The index count must be a multiple of three, with the one-sided triangles first. Of 12
    // indices with 6 one-sided, the first two triangles are added once and the last two in both
    // windings, which makes six.
    for (std::size_t i = 0; i < mesh.Indices().size(); i += 3) {
        triangles.push_back({corner(i), corner(i + 1), corner(i + 2)});
        if (i >= mesh.OneSidedIndexCount()) triangles.push_back({corner(i), corner(i + 2), corner(i + 1)});
    }
    return triangles;
}

bool HasArea(const Triangle& triangle) {
    const Vec3 across = glm::cross(triangle.b - triangle.a, triangle.c - triangle.a);
    // The cross product is twice the area long, so this asks for an area above 5e-8. A triangle
    // without area has no normal to give.
    return glm::dot(across, across) > 1e-14f;
}

Bounds ToOuter(const Transform& space, const Bounds& inner) {
    return BoundsOf(OrientedBox{space.ToOuter(inner.Center()), inner.Size() * space.scale / 2.0f, space.rotation});
}

Bounds ToInner(const Transform& space, const Bounds& outer) {
    Bounds inner;
    // A turned box no longer fits the axes, so the result encloses its corners. It may take in
    // more than the region did, but not less.
    for (const Vec3 corner : OrientedBox{outer.Center(), outer.Size() / 2.0f}.Corners())
        inner.Include(space.ToInner(corner));
    return inner;
}

void VisitInWorld(const Transform& space, const Triangle& inner, const Collider::ShapeVisitor& visit) {
    Triangle outer{space.ToOuter(inner.a), space.ToOuter(inner.b), space.ToOuter(inner.c)};
    // A scale of (-1, 1, 1) turns triangles inside out, and swapping two corners turns them back.
    // Two negative factors cancel out, which the sign of the product shows.
    const bool mirrored = space.scale.x * space.scale.y * space.scale.z < 0;
    if (mirrored) std::swap(outer.b, outer.c);
    // Tested after the scaling, which can flatten a triangle that had an area.
    if (HasArea(outer)) visit(outer);
}

} // namespace

struct CollisionMesh::Tree {
    btTriangleMesh triangles{true, false};
    // Points into the triangles above, so it is declared after them and destroyed first.
    std::unique_ptr<btBvhTriangleMeshShape> shape;
};

CollisionMesh::CollisionMesh(std::span<const Triangle> triangles) : tree(std::make_unique<Tree>()) {
    Require(!triangles.empty(), "a collision mesh has no triangles");
    for (const auto& [a, b, c] : triangles) {
        tree->triangles.addTriangle(ToBullet(a), ToBullet(b), ToBullet(c));
        for (const Vec3 corner : {a, b, c}) bounds.Include(corner);
    }
    // Bullet builds the tree from the triangles present now, so they must all have been added.
    tree->shape = std::make_unique<btBvhTriangleMeshShape>(&tree->triangles, true);
}

CollisionMesh::CollisionMesh(const Mesh& mesh) : CollisionMesh(TrianglesOf(mesh)) {}

CollisionMesh::~CollisionMesh() = default;

void CollisionMesh::ForEachTriangle(const Bounds& region, const std::function<void(const Triangle&)>& visit) const {
    struct Callback : btTriangleCallback {
        explicit Callback(const std::function<void(const Triangle&)>& visitor) : pass(visitor) {}
        void processTriangle(btVector3* corners, int /*part*/, int /*index*/) override {
            pass({FromBullet(corners[0]), FromBullet(corners[1]), FromBullet(corners[2])});
        }
        const std::function<void(const Triangle&)>& pass;
    } callback(visit);
    // The tree compares boxes only, so a visitor may be given triangles that miss the region
    // itself.
    if (region.Overlaps(bounds))
        tree->shape->processAllTriangles(&callback, ToBullet(region.min), ToBullet(region.max));
}

Bounds MeshCollider::WorldBounds() const {
    return ToOuter(GetNode().World(), mesh->LocalBounds());
}

void MeshCollider::VisitShapes(const Bounds& region, const ShapeVisitor& visit) const {
    const Transform& world = GetNode().World();
    mesh->ForEachTriangle(ToInner(world, region),
                          [&world, &visit](const Triangle& triangle) { VisitInWorld(world, triangle, visit); });
}

TerrainCollider::TerrainCollider(std::shared_ptr<const HeightField> shared) : field(std::move(shared)) {
    // The field needs at least one height. Its origin is a corner of the map, not the middle.
    const auto [lowest, highest] = std::ranges::minmax(field->Heights());
    localBounds = {{0, lowest, 0}, {field->Size(), highest, field->Size()}};
}

Bounds TerrainCollider::WorldBounds() const {
    return ToOuter(GetNode().World(), localBounds);
}

float TerrainCollider::DepthOf(Vec3 point) const {
    const Transform& world = GetNode().World();
    const Vec3 inner = world.ToInner(point);
    // Clamping changes a point that is off the map, and there is no ground to be under there.
    if (OnMap(inner) != glm::clamp(OnMap(inner), 0.0f, field->Size())) return 0;
    // Ground at 5 over a point at 3, both in the terrain's own space, gives a depth of 4 if the
    // vertical scale is 2.
    return std::max(0.0f, (field->HeightAt(OnMap(inner)) - inner.y) * world.scale.y);
}

void TerrainCollider::VisitShapes(const Bounds& region, const ShapeVisitor& visit) const {
    const Transform& world = GetNode().World();
    const Bounds inner = ToInner(world, region);
    if (!inner.Overlaps(localBounds)) return;
    const auto cellAt = [this](Vec3 point) {
        // Clamped before it is cut to whole numbers, so that places off the map fall into the
        // border cells. With 8 cells of size 2, a place of 16 gives 8 and then 7, and -3 gives 0.
        // The second component holds z.
        return glm::ivec2(glm::clamp(OnMap(point) / field->CellSize(), 0.0f, static_cast<float>(field->Cells() - 1)));
    };
    const auto pointAt = [this](int x, int z) {
        const Vec2 place = Vec2{x, z} * field->CellSize();
        return Vec3{place.x, field->At(x, z), place.y};
    };
    const auto offer = [&](Vec3 a, Vec3 b, Vec3 c) {
        // The cells were chosen by x and z alone, so triangles too high or too low are turned away
        // here.
        if (inner.Overlaps({glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))}))
            VisitInWorld(world, {a, b, c}, visit);
    };

    const glm::ivec2 first = cellAt(inner.min);
    const glm::ivec2 last = cellAt(inner.max);
    for (int z = first.y; z <= last.y; ++z) {
        for (int x = first.x; x <= last.x; ++x) {
            const Vec3 southWest = pointAt(x, z);
            const Vec3 southEast = pointAt(x + 1, z);
            const Vec3 northWest = pointAt(x, z + 1);
            const Vec3 northEast = pointAt(x + 1, z + 1);
            // The two triangles share the diagonal from south-west to north-east if this is true,
            // and the other one if not. Either way the corners are ordered so that both face up.
            const bool cutFromOrigin = HeightField::IsCutFromItsOrigin(x, z);
            offer(southWest, northWest, cutFromOrigin ? northEast : southEast);
            offer(northEast, southEast, cutFromOrigin ? southWest : northWest);
        }
    }
}

} // namespace Tolvan
