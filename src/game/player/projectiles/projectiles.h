// The arrows and magic bolts of the bow, the runes and the enemies' archers and mages: each carries the hit of whoever
// launched it and delivers it to the damage intake that it strikes. Whoever launched it stamps that hit when it hears
// the projectile announce itself on its own node, right after the launch.
#pragma once

#include "engine/audio/audio_clip.h"
#include "game/player/damage/damage_info.h"
#include "kits/character/projectiles.h"

namespace Tolvan {

class ArrowProjectile;
class MyMagicProjectile;

inline constexpr EventName<ArrowProjectile&> ArrowProjectileInitialized{"ArrowProjectileInitialized"};
inline constexpr EventName<MyMagicProjectile&> MagicProjectileInitialized{"MagicProjectileInitialized"};

class ArrowProjectile : public ArrowProjectileBase {
public:
    AudioClip hitSound;
    // None until it is stamped. It stays from one launch to the next, until the next stamp.
    std::optional<DamageInfo> damageInfo;

    void Initialize(const ProjectileLaunch& launch) override;
    void SetDamageInfo(const DamageInfo& info) { damageInfo = info; }

protected:
    void Collide(const Hit* hit) override;
    virtual void PlayHitSound();
};

class MyMagicProjectile : public MagicProjectileBase {
public:
    // The struck object and what it was dealt.
    Event<Node&, const DamageInfo&> OnDamagebleCollision;
    Event<> m_OnInitialized; // NOLINT(readability-identifier-naming)
    Event<> m_OnHit;         // NOLINT(readability-identifier-naming)
    AudioClip hitSound;
    std::optional<DamageInfo> damageInfo;

    void Initialize(const ProjectileLaunch& launch) override;
    void SetDamageInfo(const DamageInfo& info) { damageInfo = info; }

protected:
    void Collide(const Hit* hit) override;
    virtual void PlayHitSound();
};

} // namespace Tolvan
