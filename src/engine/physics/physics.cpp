/*
 * Answers queries about the colliders and runs the physics step. A query has the collider tree
 * pick candidates by their boxes, then tests each accepted one shape by shape. Sweeps go through a
 * Flight, whose length shrinks with every hit, so the order in which colliders turn up does not
 * matter. Place and Remove tell both the tree and the dynamics, which must agree on what exists.
 * The step moves the bodies first and then compares the trigger pairs with those of the step
 * before.
 */
#include "engine/physics/physics.h"

#include "engine/core/engine.h"
#include "engine/physics/collider_tree.h"
#include "engine/physics/dynamics.h"

#include <algorithm>

namespace Tolvan {
namespace {

// Keeps rounding from losing a hit at the very edge of a box around it.
constexpr float slack = 0.01f;

bool Overlap(const ConvexShape& shape, const Bounds& bounds, const Collider& collider) {
    bool found = false;
    // The visit cannot be broken off, but once something is found the costly test is skipped for
    // the remaining pieces.
    collider.ForEachShape(bounds, [&](const ConvexShape& piece) { found = found || Overlap(shape, piece); });
    return found;
}

Hit HitOn(Collider& collider, const ConvexShape& shape, const SurfacePoint& where) {
    const auto* triangle = std::get_if<Triangle>(&shape);
    return {where, &collider, triangle ? triangle->Normal() : where.normal};
}

// A capsule on its way, and the first thing that it has met so far.
class Flight {
public:
    Flight(const Capsule& flying, Vec3 heading, float limit)
        : capsule(flying), direction(heading), length(limit), start(BoundsOf(flying).Grown(slack)) {}

    std::optional<Bounds::Passage> Through(const Bounds& bounds) const {
        const Vec3 half = start.Size() / 2.0f;
        // Sweeping a box against a box equals sending its centre against a box widened by its half
        // size. With a half size of 0.5, bounds from 2 to 3 become 1.5 to 3.5.
        return Bounds{bounds.min - half, bounds.max + half}.Crossing(start.Center(), direction, length);
    }

    void Meet(Collider& collider) {
        const auto meetShape = [&](const ConvexShape& shape) {
            // Cast is given the length that is left, so whatever it finds is no farther than the
            // hit it replaces.
            if (const auto met = Cast(capsule, direction, length, shape)) {
                first = HitOn(collider, shape, *met);
                length = met->distance;
            }
        };
        if (const auto* convex = dynamic_cast<const ConvexCollider*>(&collider)) {
            meetShape(convex->WorldShape());
        } else if (const auto passage = Through(collider.WorldBounds())) {
            // A stretch at a time, since the box around a long slanting line holds a great many triangles.
            const float enter = std::max(passage->enter, 0.0f);
            // Entering at 3 and leaving at 12, the stretches start at 3, 7 and 11. A hit at 5 cuts
            // the length, and the loop ends before 7. A large triangle may be hit beyond the
            // stretch that found it; later stretches that start before that hit are still searched
            // for a nearer one.
            for (float done = 0; enter + done <= std::min(passage->leave, length); done += stretch)
                collider.ForEachShape(Covered(enter + done, std::min(enter + done + stretch, length)), meetShape);
        }
    }

    std::optional<Hit> first;

private:
    static constexpr float stretch = 4;

    Bounds Covered(float from, float to) const {
        // Taking the lesser and the greater of both ends makes this hold for headings along
        // negative axes too.
        return {start.min + glm::min(direction * from, direction * to),
                start.max + glm::max(direction * from, direction * to)};
    }

    Capsule capsule;
    Vec3 direction;
    float length;
    Bounds start;
};

} // namespace

// The dynamics keep a reference to the tree, so colliders has to be declared before dynamics and
// outlive it.
Physics::Physics() : colliders(std::make_unique<ColliderTree>()), dynamics(std::make_unique<Dynamics>(*colliders)) {
    Engine::Instance().OnSimulate.Add(this, &Physics::Step);
}

Physics::~Physics() = default;

std::optional<Hit> Physics::Raycast(Vec3 origin, Vec3 direction, float length, QueryFilter filter) {
    // A capsule without radius or extent, which Cast treats as a ray.
    return Sweep({origin, origin, 0}, direction, length, filter);
}

std::optional<Hit> Physics::Linecast(Vec3 from, Vec3 to, QueryFilter filter) {
    return Raycast(from, to - from, glm::distance(from, to), filter);
}

std::optional<Hit> Physics::Sweep(const Capsule& capsule, Vec3 direction, float length, QueryFilter filter) {
    // Turns away zero, infinite and NaN directions, and those so short that their square
    // underflows: 1e-20 squared is no longer a normal float. Linecast between equal points ends
    // here and finds nothing.
    if (!std::isnormal(glm::dot(direction, direction))) return std::nullopt;
    Flight flight(capsule, glm::normalize(direction), length);
    // Asked anew for each box, so a hit also rules out the boxes that lie behind it.
    Instance().colliders->Search([&](const Bounds& bounds) { return flight.Through(bounds).has_value(); },
                                 [&](Collider& collider) {
                                     if (filter.Accepts(collider)) flight.Meet(collider);
                                 });
    return flight.first;
}

std::span<Collider*> Physics::OverlapBox(const OrientedBox& box, QueryFilter filter, std::span<Collider*> found) {
    const Bounds bounds = BoundsOf(box);
    std::size_t count = 0;
    Instance().colliders->ForEachNear(bounds, [&](Collider& collider) {
        if (count < found.size() && filter.Accepts(collider) && Overlap(box, bounds, collider))
            found[count++] = &collider;
    });
    return found.first(count);
}

std::span<Hit> Physics::SurfacesNear(const Capsule& capsule, float reach, QueryFilter filter, std::span<Hit> found) {
    std::size_t count = 0;
    const auto keep = [&](const Hit& hit) {
        if (count < found.size()) {
            // When full, a nearer hit takes the place of the farthest: 0.2 replaces 0.3 beside
            // 0.1. An empty span has no farthest and keeps nothing.
            found[count++] = hit;
        } else if (const auto farthest = std::ranges::max_element(found, {}, &Hit::distance);
                   farthest != found.end() && hit.distance < farthest->distance) {
            *farthest = hit;
        }
    };
    const Bounds bounds = BoundsOf(capsule).Grown(reach);
    Instance().colliders->ForEachNear(bounds, [&](Collider& collider) {
        if (!filter.Accepts(collider)) return;
        if (const float depth = collider.DepthOf(capsule.a); depth > 0) {
            // At a depth of 0.5 and a radius of 0.3 the distance is -0.8. This one surface stands
            // for the whole collider, because from below its triangles would be seen from behind.
            keep({{capsule.a + Axis::up * depth, Axis::up, -depth - capsule.radius}, &collider});
            return;
        }
        collider.ForEachShape(bounds, [&](const ConvexShape& shape) {
            const SurfacePoint nearest = NearestTo(capsule, shape);
            if (nearest.distance <= reach && !IsBackOf(shape, nearest.normal)) keep(HitOn(collider, shape, nearest));
        });
    });
    return found.first(count);
}

void Physics::Place(Collider& collider) {
    colliders->Place(collider);
    dynamics->Forget(collider);
}

void Physics::Remove(Collider& collider) {
    colliders->Remove(collider);
    dynamics->Forget(collider);
}

void Physics::Step() {
    // First, so that triggers are tested where the bodies have ended up.
    dynamics->Step();
    FindTriggerPairs();
    AnnounceTriggerPairs();
}

void Physics::FindTriggerPairs() {
    std::swap(pairs, earlierPairs);
    pairs.clear();
    for (const RigidBody* body : RigidBody::All()) {
        ConvexCollider* own = body->LiveCollider();
        if (!own) continue;
        const ConvexShape shape = own->WorldShape();
        const Bounds bounds = BoundsOf(shape);
        colliders->ForEachNear(bounds, [&](Collider& other) {
            if (other.isTrigger == own->isTrigger || &other.GetNode() == &own->GetNode()) return;
            // The trigger always comes first, so two bodies that find each other give equal pairs
            // and the second is dropped.
            const TriggerPair pair = own->isTrigger ? TriggerPair{own, other} : TriggerPair{other, own};
            if (std::ranges::count(pairs, pair) == 0 && Overlap(shape, bounds, other)) pairs.push_back(pair);
        });
    }
}

void Physics::AnnounceTriggerPairs() const {
    const auto announce = [](const auto& these, const auto& butNotThose, Event<Collider&> Collider::* event) {
        for (const TriggerPair& pair : these) {
            if (std::ranges::count(butNotThose, pair) > 0) continue;
            // Checked again for the second call, since the first handler may have destroyed either
            // of them.
            if (pair.trigger && pair.visitor) (*pair.trigger.*event).Raise(*pair.visitor);
            if (pair.trigger && pair.visitor) (*pair.visitor.*event).Raise(*pair.trigger);
        }
    };
    // Leaving is told before entering, so a visitor that passes from one trigger to another is out
    // of the first when it enters the second.
    announce(earlierPairs, pairs, &Collider::OnTriggerExit);
    announce(pairs, earlierPairs, &Collider::OnTriggerEnter);
}

} // namespace Tolvan
