/*
 * Keeps a small Bullet world in step with the engine's bodies. A step drops outdated members,
 * admits each simulated body and then what stands near it, drops members that nobody asked for,
 * and lets Bullet advance by the frame's delta. Results travel back as velocities and node poses,
 * and contacts that the step before did not have are announced last, when the nodes have been
 * moved. Members are keyed by collider id; Forget only marks them, and the mark takes effect at
 * the start of the next step.
 */
#include "engine/physics/dynamics.h"

#include "engine/core/time.h"
#include "engine/physics/bullet_shape.h"
#include "engine/physics/collider_tree.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace Tolvan {
namespace {

constexpr float friction = 0.8f;
constexpr float rollingDamping = 0.6f;
constexpr float surroundings = 0.2f;
constexpr float touching = 0.01f;

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = pools.m_defaultMaxCollisionAlgorithmPoolSize = 128;
    return pools;
}

btRigidBody::btRigidBodyConstructionInfo Describe(const BulletShape& form, float mass) {
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, form.shape.get());
    // A mass of 0 makes the object immovable to Bullet, and its inertia stays zero.
    if (mass > 0) form.shape->calculateLocalInertia(mass, info.m_localInertia);
    info.m_startWorldTransform = ToBullet(form.pose);
    info.m_friction = friction;
    info.m_angularDamping = rollingDamping;
    info.m_linearSleepingThreshold = 0.2f;
    return info;
}

} // namespace

struct Dynamics::World {
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // Last, because it is given the addresses of the four above and must be destroyed before them.
    btDiscreteDynamicsWorld bullet{&dispatcher, &broadphase, &solver, &configuration};
};

// A collider in Bullet's world: a body, or without one something for the bodies to run into.
struct Dynamics::Member {
    Member(btDynamicsWorld& home, Collider& source, RigidBody* moving)
        : bullet(home),
          collider(source),
          body(moving),
          form(BulletShapeOf(source)),
          object(Describe(form, moving ? moving->mass : 0)),
          nodeInForm(form.pose.ToInner(source.GetNode().World())) {
        // FindContacts gets from Bullet's object back to the member through this, so a member must
        // stay at one address.
        object.setUserPointer(this);
        const LayerMask meets = body ? body->collidesWith : LayerMask::All();
        // The layer is the group, and Bullet lets two objects collide only if each one's mask
        // holds the other's group. Surroundings accept every layer, so the body's own mask
        // decides. A trigger's mask of 0 meets nothing.
        bullet.addRigidBody(&object, static_cast<int>(LayerMask{collider.Layer()}.Bits()),
                            collider.isTrigger ? 0 : static_cast<int>(meets.Bits()));
        if (!body) return;
        // What moves by more than its own thickness in a step is swept, or it would pass through the ground.
        const Vec3 size = collider.WorldBounds().Size();
        const float thickness = std::min({size.x, size.y, size.z});
        // World bounds of 1 by 0.4 by 2 give a threshold of 0.2 and a swept sphere of radius 0.1.
        object.setCcdMotionThreshold(thickness / 2);
        object.setCcdSweptSphereRadius(thickness / 4);
    }
    Member(const Member&) = delete;
    Member& operator=(const Member&) = delete;
    ~Member() { bullet.removeRigidBody(&object); }

    void TakeOrders() {
        const btVector3 pull{0, body->useGravity ? -Physics::gravity : 0, 0};
        // Only a real change wakes the body. MoveNodes copies Bullet's velocities back even for
        // sleepers, so they compare equal until somebody sets them; waking at every step would let
        // nothing fall asleep.
        if (body->velocity != FromBullet(object.getLinearVelocity()) ||
            body->angularVelocity != FromBullet(object.getAngularVelocity()) || pull != object.getGravity())
            object.activate();
        object.setLinearVelocity(ToBullet(body->velocity));
        object.setAngularVelocity(ToBullet(body->angularVelocity));
        object.setGravity(pull);
    }

    // Read from Bullet's own box and not from the collider, which may have moved on or been freed.
    Bounds Extent() const {
        const btBroadphaseProxy& proxy = *object.getBroadphaseProxy();
        return {FromBullet(proxy.m_aabbMin), FromBullet(proxy.m_aabbMax)};
    }

    btDynamicsWorld& bullet;
    Collider& collider;
    RigidBody* body;
    BulletShape form;
    btRigidBody object;
    Transform nodeInForm;
    bool isNeeded = true;
    bool isOutOfDate = false;
};

Dynamics::Dynamics(ColliderTree& allColliders) : colliders(allColliders), world(std::make_unique<World>()) {
    world->bullet.setForceUpdateAllAabbs(false);
}

Dynamics::~Dynamics() = default;

void Dynamics::Forget(const Collider& collider) {
    const auto found = members.find(collider.Id());
    if (found == members.end() || &collider == following) return;
    Member& forgotten = *found->second;
    // Marked and not erased, because calls also come while MoveNodes walks the map. A second call
    // before the next step finds the mark and has nothing left to wake.
    if (std::exchange(forgotten.isOutOfDate, true)) return;
    // Bodies asleep against it must notice, or a crate would go on resting on a floor that is
    // gone.
    for (const auto& [id, member] : members)
        if (member->Extent().Overlaps(forgotten.Extent())) member->object.activate();
}

void Dynamics::Step() {
    // First, because the collider of one that is out of date may have been freed.
    std::erase_if(members, [](const auto& entry) { return entry.second->isOutOfDate; });
    for (const auto& [id, member] : members) member->isNeeded = false;
    AdmitBodies();
    std::erase_if(members, [](const auto& entry) { return !entry.second->isNeeded; });

    // Comes before the early return, so that a step without members leaves no old contacts for the
    // next comparison.
    std::swap(contacts, earlierContacts);
    contacts.clear();
    if (members.empty()) return;
    // With 0 substeps Bullet takes the whole delta as one step of variable length.
    world->bullet.stepSimulation(Time::Delta(), 0);
    FindContacts();
    MoveNodes();
    AnnounceContacts();
}

Dynamics::Member& Dynamics::Admit(Collider& collider, RigidBody* body) {
    std::unique_ptr<Member>& member = members[collider.Id()];
    // A member already needed in this step keeps its role, so a body offered again as surroundings
    // stays a body. One left from an earlier step is rebuilt if its role has changed, as when its
    // body has become kinematic.
    if (!member || (!member->isNeeded && member->body != body))
        member = std::make_unique<Member>(world->bullet, collider, body);
    member->isNeeded = true;
    return *member;
}

void Dynamics::AdmitBodies() {
    const auto forEachMoving = [](const auto& action) {
        for (RigidBody* body : RigidBody::All())
            if (Collider* own = body->isKinematic ? nullptr : body->LiveCollider()) action(*body, *own);
    };
    // All of the bodies first, so that none is taken for a part of another's surroundings.
    forEachMoving([this](RigidBody& body, Collider& own) { Admit(own, &body).TakeOrders(); });
    forEachMoving([this](const RigidBody& body, const Collider& own) { AdmitSurroundings(body, own); });
}

void Dynamics::AdmitSurroundings(const RigidBody& body, const Collider& own) {
    const QueryFilter filter(body.collidesWith);
    // At a speed of 10 and a delta of 0.02 the box grows by 0.2 + 0.2 = 0.4.
    const Bounds region = own.WorldBounds().Grown(surroundings + glm::length(body.velocity) * Time::Delta());
    colliders.ForEachNear(region, [&](Collider& other) {
        if (filter.Accepts(other) && other.GetNode().FindAbove<RigidBody>() != &body) Admit(other, nullptr);
    });
}

void Dynamics::MoveNodes() {
    for (const auto& [id, member] : members) {
        if (!member->body) continue;
        member->body->velocity = FromBullet(member->object.getLinearVelocity());
        member->body->angularVelocity = FromBullet(member->object.getAngularVelocity());
        if (!member->object.isActive()) continue;
        // If the form stands 1 above its node, nodeInForm lies 1 down, and an unturned form at
        // height 5 puts the node at 4.
        const Transform pose = FromBullet(member->object.getWorldTransform()).ToOuter(member->nodeInForm);
        Node& node = member->collider.GetNode();
        // Makes Forget pass over this collider; otherwise its own motion would have the body
        // rebuilt at the next step.
        following = &member->collider;
        node.SetPosition(pose.position);
        node.SetRotation(pose.rotation);
        following = nullptr;
        // A node tells of a move only if its place has been read since the last.
        node.World();
    }
}

void Dynamics::FindContacts() {
    for (int i = 0; i < world->dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *world->dispatcher.getManifoldByIndexInternal(i);
        const auto& first = *static_cast<const Member*>(manifold.getBody0()->getUserPointer());
        const auto& second = *static_cast<const Member*>(manifold.getBody1()->getUserPointer());
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& touch = manifold.getContactPoint(j);
            // Bullet also keeps points that are merely close. One at 0.02 counts if an impulse
            // acted there and is skipped if none did.
            if (touch.getDistance() > touching && touch.getAppliedImpulse() == 0) continue;
            const Vec3 point = FromBullet(touch.getPositionWorldOnB());
            const Vec3 normal = FromBullet(touch.m_normalWorldOnB);
            // Bullet's normal points from the second object to the first, so it is reversed for
            // the second and each body gets one that points towards itself. One point per manifold
            // is enough, hence the break.
            if (first.body) contacts.push_back({first.body, second.collider, {point, normal, 0}});
            if (second.body) contacts.push_back({second.body, first.collider, {point, -normal, 0}});
            break;
        }
    }
}

void Dynamics::AnnounceContacts() const {
    for (const Contact& contact : contacts) {
        const auto isSame = [&](const Contact& earlier) {
            return earlier.body == contact.body && earlier.other == contact.other;
        };
        // A handler may destroy objects, so both refs are checked again for each contact.
        if (contact.body && contact.other && std::ranges::none_of(earlierContacts, isSame))
            contact.body->OnContact.Raise({contact.where, contact.other.Get()});
    }
}

} // namespace Tolvan
