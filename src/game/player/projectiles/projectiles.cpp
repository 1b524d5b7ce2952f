/*
 * Delivers the launcher's hit to whatever the projectile meets. Initialize announces the
 * projectile on the shooter's node, where a listener can stamp the damage, and Collide later hands
 * that stamp to the struck collider's intake. A projectile without a stamp still collides and
 * sounds, but deals nothing.
 */
#include "game/player/projectiles/projectiles.h"

#include "engine/audio/audio.h"

namespace Tolvan {

void ArrowProjectile::Initialize(const ProjectileLaunch& launch) {
    ArrowProjectileBase::Initialize(launch);
    if (Node* shooter = Originator()) shooter->NamedEvent(ArrowProjectileInitialized).Raise(*this);
}

void ArrowProjectile::Collide(const Hit* hit) {
    ArrowProjectileBase::Collide(hit);
    if (!hit) return;
    auto* intake = hit->collider->GetNode().Get<IDamageable>();
    if (intake && damageInfo) intake->DoDamage(*damageInfo);
    PlayHitSound();
}

void ArrowProjectile::PlayHitSound() {
    if (hitSound) Audio::Instance().PlayOneShot(hitSound, GetNode());
}

void MyMagicProjectile::Initialize(const ProjectileLaunch& launch) {
    MagicProjectileBase::Initialize(launch);
    if (Node* shooter = Originator()) shooter->NamedEvent(MagicProjectileInitialized).Raise(*this);
    // Raised after the shooter's event, so these listeners find any stamp made there already in
    // place.
    m_OnInitialized.Raise();
}

void MyMagicProjectile::Collide(const Hit* hit) {
    MagicProjectileBase::Collide(hit);
    // With nothing struck there is no damage, event or sound.
    if (!hit) return;
    auto* intake = hit->collider->GetNode().Get<IDamageable>();
    if (intake && damageInfo) {
        // Copies, for a listener may stamp this projectile anew or take the struck object away.
        const DamageInfo dealt = *damageInfo;
        Node& struck = hit->collider->GetNode();
        intake->DoDamage(dealt);
        OnDamagebleCollision.Raise(struck, dealt);
    }
    // Raised for every strike, walls included, whereas the event above needs an intake and a
    // stamp.
    m_OnHit.Raise();
    PlayHitSound();
}

void MyMagicProjectile::PlayHitSound() {
    if (hitSound) Audio::Instance().PlayOneShot(hitSound, GetNode());
}

} // namespace Tolvan
