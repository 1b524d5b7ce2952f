/*
 * Keeps the list of active targets in step with each target's health. Enabled finds the health and
 * joins the list if there is any left, FollowHealth then joins or leaves on each change, and
 * Disabled leaves and stops listening.
 */
#include "game/world/targets/target.h"

#include "game/framework/models_holder.h"
#include "game/player/bars/bar_models.h"
#include "game/player/damage/damage_info.h"

namespace Tolvan {

IDamageable& Target::Damageable() const {
    return *damageable;
}

void Target::Enabled() {
    health = FindHealth();
    damageable = GetNode().FindBelow<IDamageable>();
    Require(health && damageable, "a target needs health and something that takes damage");
    if (!health->IsEmpty()) Models().targetsModel->AddTarget(*this);
    // Needed even when health is empty now, since a later refill is what brings the target into
    // the list.
    subscriptions.Add(health->OnChanged, this, &Target::FollowHealth);
}

void Target::Disabled() {
    Models().targetsModel->RemoveTarget(*this);
    subscriptions.Clear();
}

void Target::FollowHealth() {
    // An earlier listener to the same change may have switched it off.
    if (health->IsEmpty() || !IsLive())
        Models().targetsModel->RemoveTarget(*this);
    else
        Models().targetsModel->AddTarget(*this);
}

IHealth* TargetPlayer::FindHealth() const {
    return Models().playerHealthModel.Get();
}

void TargetsModel::AddTarget(Target& target) {
    // FollowHealth adds a living target on every change of health, so one that is already listed
    // is recognised by its Id.
    if (std::ranges::count(activeTargets, target.Id(), &Ref<Target>::Id) == 0) activeTargets.emplace_back(target);
    OnActiveTargetsChanged.Raise();
}

void TargetsModel::RemoveTarget(const Target& target) {
    std::erase_if(activeTargets, [&target](const Ref<Target>& active) { return active.Id() == target.Id(); });
    OnActiveTargetsChanged.Raise();
}

} // namespace Tolvan
