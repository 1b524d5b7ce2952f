// What a character shoots: arrows that stick into what they strike for a while, and magic bolts that end in a burst.
// Each physics step a projectile sweeps its sphere from where it is to where it is going, so nothing that flies fast
// slips through a thin wall, and its impact layers decide what stops it: leave water out, and it flies on below.
#pragma once

#include "engine/core/listener.h"
#include "engine/physics/physics.h"

namespace Tolvan {

class Projectile;

// Raised on the originator's node right after a launch, for whatever wants to mark the shot as its own.
inline constexpr EventName<Projectile&> OnProjectileInitialized{"ProjectileInitialized"};

// What a launch gives the projectile; the rest is its own.
struct ProjectileLaunch {
    // Metres a second.
    Vec3 velocity{0};
    // Radians a second that it spins by while it flies. An arrow that faces its flight turns only about its length.
    Vec3 torque{0};
    // What the struck body is pushed by, in metre-kilograms a second, along the flight.
    float impactForce = 0;
    LayerMask impactLayers = LayerMask::All();
    // Who shot it. It hears the launch, and its own colliders are never struck.
    Ref<Node> originator;
};

class Projectile : public Component, public Cloneable {
public:
    // Of the sphere that it sweeps; none for a ray.
    float radius = 0;
    // Times the world's gravity. Magic ignores gravity.
    float gravityScale = 1;
    // Seconds in the air before it goes back unspent.
    float lifetime = 10;
    // Whether it turns to point its forward along its flight, as arrows do.
    bool facesFlight = true;

    // The collider, the point and the normal of what it struck. The hit is good until the end of the frame.
    Event<const Hit&> OnImpact;

    // Starts it flying from where it is. Also after a reuse: nothing from its last flight is left.
    virtual void Initialize(const ProjectileLaunch& launch);

    bool IsFlying() const { return state == State::Flying; }
    Vec3 Velocity() const { return velocity; }
    Node* Originator() const { return originator.Get(); }
    LayerMask ImpactLayers() const { return impactLayers; }

protected:
    // After it strikes, with the hit, or when its lifetime ends in the air, without. It stops flying either way.
    virtual void Collide(const Hit* hit);

    // Holds it still for so many seconds, or on the holder as the holder moves, and then it goes back.
    void Linger(float seconds, Node* holder = nullptr);
    // To the pool that lent it, or only switched off when it was not lent.
    void GoBack();

private:
    enum class State { Idle, Flying, Lingering };

    void PhysicsStep() override;
    void Disabled() override { state = State::Idle; }

    void Fly(float seconds);
    void Hold(float seconds);
    std::optional<Hit> FirstHit(Vec3 from, Vec3 step) const;
    bool IsOriginators(const Collider& collider) const;
    void Push(const Hit& hit) const;

    Vec3 velocity{0};
    Vec3 torque{0};
    float impactForce = 0;
    LayerMask impactLayers;
    Ref<Node> originator;
    State state = State::Idle;
    float age = 0;
    float lingerLeft = 0;
    Ref<Node> holder;
    // Where it sits, in the holder's space.
    Vec3 heldAt{0};
    Quat heldTurned = noRotation;
};

// It stays in what it struck, and moves with it, until `stickTime` has passed.
class ArrowProjectileBase : public Projectile {
public:
    float stickTime = 5;
    // How deep its tip goes in, in metres.
    float depth = 0.1f;

protected:
    void Collide(const Hit* hit) override;
};

// It stops where it strikes, or where its lifetime ends, hides its `body`, and shows its `burst` for `burstTime`.
class MagicProjectileBase : public Projectile {
public:
    MagicProjectileBase() { gravityScale = 0; }

    Ref<Node> body;
    Ref<Node> burst;
    float burstTime = 1;

    void Initialize(const ProjectileLaunch& launch) override;

protected:
    void Collide(const Hit* hit) override;
};

// On a held item that shoots, such as a bow or a rune: at each strike of its swing it launches one from the pool, from
// the eyes along the aim, on behalf of the character.
class ProjectileLauncher : public Component {
public:
    std::string poolName;
    // Whose swing it hears. It is the originator of what it launches.
    Ref<Node> character;
    Ref<Node> eyes;
    // Metres a second.
    float speed = 30;
    LayerMask impactLayers = LayerMask::All();

private:
    void Enabled() override;
    void Disabled() override { subscriptions.Clear(); }

    void Launch() const;

    Subscriptions subscriptions;
};

// Takes a projectile from the pool and launches it. None when the pool has nothing by that name.
Projectile* LaunchProjectile(std::string_view poolName, Vec3 position, Quat rotation, const ProjectileLaunch& launch);

} // namespace Tolvan
