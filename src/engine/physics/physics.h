// The solid world: what rays hit, what overlaps what, and the step that moves the rigid bodies.
// A query sees every collider where its node is now, and allocates nothing.
#pragma once

#include "engine/core/layer_mask.h"
#include "engine/core/service.h"
#include "engine/physics/collider.h"

#include <span>

namespace Tolvan {

class ColliderTree;
class Dynamics;
class RigidBody;

enum class Triggers { Ignore, Include };

// Which colliders a query sees. A plain LayerMask will do for one.
struct QueryFilter {
    QueryFilter(LayerMask seen = LayerMask::All(), Triggers choice = Triggers::Ignore)
        : layers(seen), triggers(choice) {}

    bool Accepts(const Collider& collider) const {
        return layers.Contains(collider.Layer()) && (!collider.isTrigger || triggers == Triggers::Include);
    }

    LayerMask layers;
    Triggers triggers;
};

struct Hit : SurfacePoint {
    // Good until the end of the frame.
    Collider* collider = nullptr;
    // Of the face that was hit. It differs from the normal where a capsule meets the edge of a triangle.
    Vec3 facing = normal;
};

class Physics : public Object, public Service<Physics> {
public:
    // Downwards, in metres per second squared.
    static constexpr float gravity = 9.81f;

    Physics();
    ~Physics() override;

    // The first hit. A direction may have any length. A ray passes out of a collider that it starts in.
    static std::optional<Hit> Raycast(Vec3 origin, Vec3 direction, float length, QueryFilter filter);
    static std::optional<Hit> Linecast(Vec3 from, Vec3 to, QueryFilter filter);

    // The distance is how far the capsule gets. What it already touches stops it only from going further in.
    static std::optional<Hit> Sweep(const Capsule& capsule, Vec3 direction, float length, QueryFilter filter);

    // Both fill as much of `found` as they need, and give that part.
    static std::span<Collider*> OverlapBox(const OrientedBox& box, QueryFilter filter, std::span<Collider*> found);
    // The surfaces within reach of the capsule, at a negative distance if they are in it. The nearest are kept.
    static std::span<Hit> SurfacesNear(const Capsule& capsule, float reach, QueryFilter filter, std::span<Hit> found);

private:
    friend class Collider;
    friend class RigidBody;

    struct TriggerPair {
        Ref<Collider> trigger;
        Ref<Collider> visitor;

        bool operator==(const TriggerPair&) const = default;
    };

    void Place(Collider& collider);
    void Remove(Collider& collider);
    void Step();
    void FindTriggerPairs();
    void AnnounceTriggerPairs() const;

    std::unique_ptr<ColliderTree> colliders;
    std::unique_ptr<Dynamics> dynamics;
    std::vector<TriggerPair> pairs;
    std::vector<TriggerPair> earlierPairs;
};

} // namespace Tolvan
