// Colliders of triangles, for what stands still or is moved by hand: a mesh, and the terrain.
#pragma once

#include "engine/core/height_field.h"
#include "engine/physics/collider.h"

#include <span>

namespace Tolvan {

class Mesh;

// Triangles with a tree to search them by. It never changes, and any number of colliders share one.
class CollisionMesh {
public:
    explicit CollisionMesh(std::span<const Triangle> triangles);
    explicit CollisionMesh(const Mesh& mesh);
    ~CollisionMesh();

    const Bounds& LocalBounds() const { return bounds; }
    void ForEachTriangle(const Bounds& region, const std::function<void(const Triangle&)>& visit) const;

private:
    struct Tree;

    Bounds bounds;
    std::unique_ptr<Tree> tree;
};

using CollisionMeshPtr = std::shared_ptr<const CollisionMesh>;

// From a list of triangles or a Mesh.
CollisionMeshPtr MakeCollisionMesh(const auto& source) {
    return std::make_shared<const CollisionMesh>(source);
}

class MeshCollider final : public Collider {
public:
    explicit MeshCollider(CollisionMeshPtr shared) : mesh(std::move(shared)) {}

    Bounds WorldBounds() const override;

private:
    void VisitShapes(const Bounds& region, const ShapeVisitor& visit) const override;

    CollisionMeshPtr mesh;
};

class TerrainCollider final : public Collider {
public:
    explicit TerrainCollider(std::shared_ptr<const HeightField> shared);

    Bounds WorldBounds() const override;
    float DepthOf(Vec3 point) const override;

private:
    void VisitShapes(const Bounds& region, const ShapeVisitor& visit) const override;

    std::shared_ptr<const HeightField> field;
    Bounds localBounds;
};

} // namespace Tolvan
