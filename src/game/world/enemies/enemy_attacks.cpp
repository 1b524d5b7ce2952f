/*
 * The animation's mark calls AttackTarget, and each attack then checks the foe and the range held
 * in the behaviour tree's variables. A melee blow does its damage directly. The two shooting
 * attacks work out a velocity, launch the named template from the shoot point, and then give the
 * projectile its damage and attacker.
 */
#include "game/world/enemies/enemy_attacks.h"

#include "game/player/damage/damage_info.h"
#include "game/player/projectiles/projectiles.h"
#include "kits/character/projectiles.h"

#include <cmath>
#include <numbers>

namespace Tolvan {
namespace {

constexpr float nearlyZero = 1e-5f;

Vec3 AimPoint(const Node& target, float defaultOffsetY) {
    const Target* asTarget = target.Get<Target>();
    return target.Position() + Axis::up * (asTarget ? asTarget->TargetOffsetY() : defaultOffsetY);
}

Projectile* Shoot(const EnemyShot& shot, const Component& shooter, Vec3 velocity) {
    ProjectileLaunch launch;
    launch.velocity = velocity;
    launch.impactLayers = shot.impactLayers;
    launch.originator = shooter.GetNode();
    return LaunchProjectile(shot.projectileTemplate, shot.shootPoint->Position(), shooter.GetNode().Rotation(), launch);
}

} // namespace

void EnemyAttackBase::Created() {
    if (!behaviorTree) return;
    // The variables are kept, not their values, so a strike uses the foe and the range that the
    // tree holds at that moment.
    targetObject = behaviorTree->variables.Find<EnemyTree::TargetObjectType>(EnemyTree::TargetObject);
    attackRange = behaviorTree->variables.Find<float>(EnemyTree::AttackRange);
}

void EnemyAttackBase::Enabled() {
    subscriptions.Add(GetNode().NamedEvent(AttackTargetMark), this, &EnemyAttackBase::AttackTarget);
}

bool EnemyAttackBase::CatAttackTarget() const {
    const Node* target = TargetObject();
    if (!target || !attackRange) return false;
    // Measured between the two nodes' positions, height included; a foe at exactly the attack
    // range is still struck.
    return glm::distance(GetNode().Position(), target->Position()) <= attackRange->Value();
}

void EnemyMeleeAttack::AttackTarget() {
    if (!CatAttackTarget()) return;
    // The tree's target object may be a plain node; one without a Target is in range but takes no
    // blow.
    auto* target = TargetObject()->Get<Target>();
    if (!target) return;
    target->Damageable().DoDamage(DamageInfo{.damage = attack, .fromTarget = ownTarget});
}

void EnemyArcherAttack::AttackTarget() {
    if (!CatAttackTarget()) return;
    auto* attacker = GetNode().FindAbove<Target>();
    // A launch that yields nothing, or a projectile of another type, casts to null; then there is
    // neither damage to set nor a release sound.
    auto* arrow = dynamic_cast<ArrowProjectile*>(Shoot(shot, *this, GetVelocity(TargetObject())));
    if (!arrow) return;
    arrow->SetDamageInfo(DamageInfo{.damage = attack, .fromTarget = attacker});
    PlayBowReleaseSound();
}

void EnemyArcherAttack::PlayBowReleaseSound() const {
    if (enemySound) enemySound->PlaySound(EnemySoundID::BowRelease);
}

Vec3 EnemyArcherAttack::GetVelocity(const Node* target) const {
    const float v = shot.projectileVelocity;
    const float g = projectileGravity;
    if (!target) return shot.shootPoint->Forward() * v;
    const Vec3 d = AimPoint(*target, shot.targetOffsetY) - shot.shootPoint->Position();
    const float c = std::sqrt(d.x * d.x + d.z * d.z);
    const float v2 = v * v;
    // The launch angle comes from a quadratic in its tangent, and its root is that of v2 * v2 - k.
    // Taking the smaller solution below gives the lower arc. With speed 8, gravity 5 and an aim
    // point 6 metres away at the same height, k is 900 and the angle about 14 degrees.
    const float k = g * (g * c * c + 2 * d.y * v2);
    // No real angle exists here. At the same speed, gravity and level aim, k is 25 * c * c and
    // passes 4096 once the foe is more than 12.8 metres away.
    if (k > v2 * v2) return c > nearlyZero ? Vec3{d.x / c * v, 0, d.z / c * v} : Vec3{0};
    // Straight above or below there is no arc: the angle is a quarter turn up or down, and none at the shoot point.
    const float theta = c > nearlyZero ? std::atan((v2 - std::sqrt(v2 * v2 - k)) / (g * c))
                                       : (d.y > 0   ? 1.0f
                                          : d.y < 0 ? -1.0f
                                                    : 0.0f) *
                                             std::numbers::pi_v<float> / 2;
    const float l = glm::length(d);
    const float up = std::sin(theta) * v;
    return l > nearlyZero ? Vec3{d.x / l * v, up, d.z / l * v} : Vec3{0, up, 0};
}

void EnemyMagicAttack::AttackTarget() {
    if (!CatAttackTarget()) return;
    auto* attacker = GetNode().FindAbove<Target>();
    auto* bolt = dynamic_cast<MyMagicProjectile*>(Shoot(shot, *this, GetVelocity(TargetObject())));
    if (bolt) bolt->SetDamageInfo(DamageInfo{.damage = attack, .fromTarget = attacker});
}

Vec3 EnemyMagicAttack::GetVelocity(const Node* target) const {
    const float v = shot.projectileVelocity;
    if (!target) return shot.shootPoint->Forward() * v;
    const Vec3 d = AimPoint(*target, shot.targetOffsetY) - shot.shootPoint->Position();
    const float l = glm::length(d);
    // The direction is brought to length one first, so distance does not change the speed: an
    // offset of (3, 0, 4) at speed 8 gives (4.8, 0, 6.4). The test avoids dividing by zero at the
    // shoot point.
    return l > nearlyZero ? d / l * v : Vec3{0};
}

} // namespace Tolvan
