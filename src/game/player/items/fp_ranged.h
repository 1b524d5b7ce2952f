// The bow and the runes in the hand: each use wears them, and the heal rune heals. What they launch takes its damage
// from them when it flies, so a critical roll is made at the launch and travels with the shot.
#pragma once

#include "game/player/items/fp_item_base.h"

namespace Tolvan {

class FPBow final : public FPItemBase {
public:
    float weaponAttack = 0;

private:
    void Created() override;
    void Enabled() override;
    void Disabled() override;
    void OnItemUsed() override { ReportUse(); }

    Subscriptions launches;
};

class FPProjectileRune final : public FPItemBase {
public:
    float weaponAttack = 0;

private:
    void Created() override;
    void Enabled() override;
    void Disabled() override;
    void OnItemUsed() override { ReportUse(); }

    Subscriptions launches;
};

class FPHealRune final : public FPItemBase {
public:
    float healAmount = 50;

private:
    void OnItemUsed() override;
};

} // namespace Tolvan
