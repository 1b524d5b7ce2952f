// The base of what gives a node a body to hit, touch or stand on. It follows its node, and has its layer and tag.
#pragma once

#include "engine/core/node.h"
#include "engine/physics/shapes.h"

#include <functional>

struct btDbvtNode; // NOLINT(readability-identifier-naming)

namespace Tolvan {

class Collider : public Component, public Cloneable {
public:
    using ShapeVisitor = std::function<void(const ConvexShape&)>;

    Collider() = default;
    Collider(const Collider& original);

    // A trigger stops nothing, and only the queries that ask for triggers find it.
    bool isTrigger = false;

    // Between a trigger and a solid collider, if either has a RigidBody on its node. Each is told of the other.
    Event<Collider&> OnTriggerEnter;
    Event<Collider&> OnTriggerExit;

    int Layer() const { return GetNode().layer; }
    const std::string& Tag() const { return GetNode().tag; }

    // Call it after changing the measures of a collider that is in use.
    void Refresh();

    // A point inside a box, sphere or capsule is its own closest.
    Vec3 ClosestPoint(Vec3 point) const;

    virtual Bounds WorldBounds() const = 0;

    // At least those of its pieces that reach into the region.
    void ForEachShape(const Bounds& region, const auto& visit) const { VisitShapes(region, std::cref(visit)); }

    // How far the point lies under ground. Only terrain has an underneath.
    virtual float DepthOf(Vec3 /*point*/) const { return 0; }

private:
    friend class ColliderTree;

    virtual void VisitShapes(const Bounds& region, const ShapeVisitor& visit) const = 0;

    void Enabled() final { Refresh(); }
    void Moved() final { Refresh(); }
    void Disabled() final;

    btDbvtNode* leaf = nullptr;
    bool awaitsPlacing = false;
};

// One that is a single piece, which is what a RigidBody needs.
class ConvexCollider : public Collider {
public:
    Vec3 center{0};

    virtual ConvexShape WorldShape() const = 0;
    Bounds WorldBounds() const final { return BoundsOf(WorldShape()); }

private:
    void VisitShapes(const Bounds& /*region*/, const ShapeVisitor& visit) const final { visit(WorldShape()); }
};

class BoxCollider final : public ConvexCollider {
public:
    Vec3 size{1};

    ConvexShape WorldShape() const override;
};

// It stays round: the largest of its node's scales counts.
class SphereCollider final : public ConvexCollider {
public:
    float radius = 0.5f;

    ConvexShape WorldShape() const override;
};

class CapsuleCollider final : public ConvexCollider {
public:
    float radius = 0.5f;
    // From tip to tip.
    float height = 2;
    // One of its node's three.
    Vec3 axis = Axis::up;

    ConvexShape WorldShape() const override;
};

} // namespace Tolvan
