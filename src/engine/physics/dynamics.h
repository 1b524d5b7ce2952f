// Simulates the rigid bodies. Bullet's world holds only them and the colliders that are near one, so the thousands that
// are not cost neither time nor memory here.
#pragma once

#include "engine/physics/rigid_body.h"

#include <map>

namespace Tolvan {

class Dynamics {
public:
    explicit Dynamics(ColliderTree& allColliders);
    ~Dynamics();

    void Step();

    // It has moved, changed or gone. If it is still needed, the next step takes it in afresh.
    void Forget(const Collider& collider);

private:
    struct World;
    struct Member;

    struct Contact {
        Ref<RigidBody> body;
        Ref<Collider> other;
        SurfacePoint where;
    };

    Member& Admit(Collider& collider, RigidBody* body);
    void AdmitBodies();
    void AdmitSurroundings(const RigidBody& body, const Collider& own);
    void MoveNodes();
    void FindContacts();
    void AnnounceContacts() const;

    ColliderTree& colliders;
    std::unique_ptr<World> world;
    std::map<ObjectId, std::unique_ptr<Member>> members;
    std::vector<Contact> contacts;
    std::vector<Contact> earlierContacts;
    // The collider whose node is being moved from here, which is no news.
    const Collider* following = nullptr;
};

} // namespace Tolvan
