/*
 * Flies pooled projectiles step by step until they strike or run out of time, then lets them
 * linger or sends them back. A launcher hears the item-use event and calls LaunchProjectile, which
 * takes a node from the pool and initializes it. From then on the state decides what each physics
 * step does: Fly moves and sweeps, Hold keeps it in place. Collide sets the state to Idle, and an
 * override that wants it to stay calls Linger afterwards; Fly looks at the state on return and
 * sends back whatever is still Idle.
 */
#include "kits/character/projectiles.h"

#include "engine/core/time.h"
#include "engine/physics/rigid_body.h"
#include "kits/character/held_items.h"
#include "kits/pool/object_pool.h"

namespace Tolvan {

namespace {

// How far past one of the originator's own colliders a sweep starts again.
constexpr float passOwnCollider = 1e-3f;
constexpr int mostOwnColliders = 4;

// A node counts as within itself, so colliders on the originator's own node are covered as well as
// those below it.
bool IsWithin(const Node& node, const Node& ancestor) {
    for (const Node* at = &node; at; at = at->Parent())
        if (at == &ancestor) return true;
    return false;
}

} // namespace

void Projectile::Initialize(const ProjectileLaunch& launch) {
    velocity = launch.velocity;
    torque = launch.torque;
    impactForce = launch.impactForce;
    impactLayers = launch.impactLayers;
    originator = launch.originator;
    holder = {};
    age = 0;
    lingerLeft = 0;
    state = State::Flying;
    if (facesFlight && glm::dot(velocity, velocity) > 0) GetNode().SetRotation(LookRotation(velocity));
    // Raised last, so that listeners find the new velocity, originator and state in place.
    if (Node* shooter = originator.Get()) shooter->NamedEvent(OnProjectileInitialized).Raise(*this);
}

// The velocity is left as it was at the strike, because Push and the overrides still need the
// direction of flight.
void Projectile::Collide(const Hit* hit) {
    state = State::Idle;
    if (!hit) return;
    Push(*hit);
    OnImpact.Raise(*hit);
}

void Projectile::Linger(float seconds, Node* newHolder) {
    state = State::Lingering;
    lingerLeft = seconds;
    holder = newHolder;
    if (newHolder) {
        // Stores the place and turn relative to the holder, without its scale; Hold applies the
        // same steps in reverse. The node must therefore be in its final place before Linger is
        // called.
        const Quat unturn = glm::inverse(newHolder->Rotation());
        heldAt = unturn * (GetNode().Position() - newHolder->Position());
        heldTurned = unturn * GetNode().Rotation();
    }
}

void Projectile::GoBack() {
    state = State::Idle;
    Node& node = GetNode();
    ObjectPool::Instance().Return(node);
    // Covers a node that is still switched on after the return, such as one that was not lent by
    // the pool.
    if (node.IsActive()) node.SetActive(false);
}

void Projectile::PhysicsStep() {
    const float seconds = Time::Delta();
    if (state == State::Flying)
        Fly(seconds);
    else if (state == State::Lingering)
        Hold(seconds);
}

void Projectile::Fly(float seconds) {
    age += seconds;
    // Checked before moving, so the step in which the lifetime ends covers no ground and strikes
    // nothing.
    if (age >= lifetime) {
        Collide(nullptr);
        if (state == State::Idle) GoBack();
        return;
    }
    // Gravity changes the velocity before the step is measured, so the sweep and the move use the
    // same path.
    velocity.y -= Physics::gravity * gravityScale * seconds;
    Node& node = GetNode();
    const Vec3 from = node.Position();
    const Vec3 step = velocity * seconds;
    if (const std::optional<Hit> hit = FirstHit(from, step)) {
        // A hit implies a step of some length, so it can be normalized. The node stops where the
        // sweep did, not at the step's end.
        node.SetPosition(from + glm::normalize(step) * hit->distance);
        Collide(&*hit);
        if (state == State::Idle) GoBack();
        return;
    }
    node.SetPosition(from + step);
    if (facesFlight && glm::dot(velocity, velocity) > 0) {
        // Only the part of the torque along the flight counts. The roll is worked out from the
        // whole age, since LookRotation starts afresh each step.
        const float roll = glm::dot(torque, glm::normalize(velocity)) * age;
        node.SetRotation(LookRotation(velocity) * glm::angleAxis(roll, Axis::forward));
    } else if (const float spin = glm::length(torque); spin > 0) {
        node.SetRotation(glm::angleAxis(spin * seconds, torque / spin) * node.Rotation());
    }
}

void Projectile::Hold(float seconds) {
    lingerLeft -= seconds;
    if (lingerLeft <= 0) {
        GoBack();
        return;
    }
    // With no holder it stays where it is until the time runs out.
    if (const Node* on = holder.Get()) {
        GetNode().SetPosition(on->Position() + on->Rotation() * heldAt);
        GetNode().SetRotation(on->Rotation() * heldTurned);
    }
}

// Sweeps again from just past each of the originator's own colliders. In a step of 0.5 m with one
// of them at 0.1 m, the second sweep starts at 0.101 m and covers 0.399 m; a wall it meets after
// 0.2 m is reported at 0.301 m from the start. After five sweeps that all end on own colliders,
// the step counts as free.
std::optional<Hit> Projectile::FirstHit(Vec3 from, Vec3 step) const {
    const float length = glm::length(step);
    if (length <= 0) return std::nullopt;
    const Vec3 direction = step / length;
    float passed = 0;
    for (int tries = 0; tries <= mostOwnColliders; ++tries) {
        const Vec3 start = from + direction * passed;
        std::optional<Hit> hit = Physics::Sweep({start, start, radius}, direction, length - passed, impactLayers);
        if (!hit || !IsOriginators(*hit->collider)) {
            if (hit) hit->distance += passed;
            return hit;
        }
        passed += hit->distance + passOwnCollider;
        if (passed >= length) return std::nullopt;
    }
    return std::nullopt;
}

bool Projectile::IsOriginators(const Collider& collider) const {
    const Node* shooter = originator.Get();
    return shooter && IsWithin(collider.GetNode(), *shooter);
}

void Projectile::Push(const Hit& hit) const {
    if (impactForce <= 0 || glm::dot(velocity, velocity) <= 0) return;
    auto* body = hit.collider->GetNode().Get<RigidBody>();
    if (!body || body->isKinematic || body->mass <= 0) return;
    // The force acts as an impulse: 10 on a body of 2 kg adds 5 m/s.
    body->velocity += glm::normalize(velocity) * (impactForce / body->mass);
}

void ArrowProjectileBase::Collide(const Hit* hit) {
    Projectile::Collide(hit);
    // At the end of its lifetime it stays Idle, so Fly sends it back at once.
    if (!hit) return;
    Node& node = GetNode();
    if (const Vec3 flight = Velocity(); glm::dot(flight, flight) > 0)
        node.SetPosition(node.Position() + glm::normalize(flight) * depth);
    Linger(stickTime, &hit->collider->GetNode());
}

void MagicProjectileBase::Initialize(const ProjectileLaunch& launch) {
    // The looks are restored before the base class raises the launch event, as the last flight
    // left the body hidden and the burst showing.
    if (Node* shown = body.Get()) shown->SetActive(true);
    if (Node* shown = burst.Get()) shown->SetActive(false);
    Projectile::Initialize(launch);
}

void MagicProjectileBase::Collide(const Hit* hit) {
    Projectile::Collide(hit);
    if (Node* shown = body.Get()) shown->SetActive(false);
    if (Node* shown = burst.Get()) shown->SetActive(true);
    // Lingers with or without a hit, so the burst also shows when the lifetime ends in the air. It
    // has no holder and stays put even if the struck thing moves.
    Linger(burstTime);
}

void ProjectileLauncher::Enabled() {
    if (Node* shooter = character.Get())
        subscriptions.Add(shooter->NamedEvent(OnAnimatorItemUse), this, [this] { Launch(); });
}

void ProjectileLauncher::Launch() const {
    const Node* from = eyes.Get();
    if (!from) return;
    // Torque and impact force keep their defaults of zero, so these shots neither spin nor push.
    LaunchProjectile(poolName, from->Position(), from->Rotation(),
                     {.velocity = from->Forward() * speed, .impactLayers = impactLayers, .originator = character});
}

Projectile* LaunchProjectile(std::string_view poolName, Vec3 position, Quat rotation, const ProjectileLaunch& launch) {
    Node* node = ObjectPool::Instance().Take(poolName, position, rotation);
    Projectile* projectile = node ? node->Get<Projectile>() : nullptr;
    if (projectile) projectile->Initialize(launch);
    return projectile;
}

} // namespace Tolvan
