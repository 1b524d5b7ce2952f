/*
 * Flashes an image on each hit by setting its alpha and lowering it frame by frame. A new hit
 * stops the running fade and starts again at full strength, so a single routine at a time changes
 * the alpha.
 */
#include "game/player/hud/player_damaged_view.h"

#include "engine/core/time.h"
#include "game/framework/models_holder.h"
#include "game/player/damage/player_damageable.h"

#include <algorithm>

namespace Tolvan {

void PlayerDamagedView::PlayDamageAnimation() {
    fade.Stop();
    fade = StartRoutine(Fade());
}

Routine PlayerDamagedView::Fade() {
    constexpr float unseen = 0.01f;
    image->SetAlpha(startAnimationAlpha);
    co_await NextFrame();
    while (image->Alpha() > unseen) {
        // The fall is linear: from 0.5 over 0.5 seconds, a frame of 0.1 seconds takes off 0.1. The
        // lower bound keeps a long frame from pushing alpha below 0.
        image->SetAlpha(std::max(image->Alpha() - Time::RealDelta() * startAnimationAlpha / animationDuration, 0.0f));
        co_await NextFrame();
    }
    // The loop may stop with up to 0.01 left, which is removed here.
    image->SetAlpha(0);
}

void PlayerDamagedViewController::Show() {
    auto* playerDamageable = Models().playerGO->FindBelow<PlayerDamageable>();
    subscriptions.Add(playerDamageable->OnTakeDamage, &View(), &PlayerDamagedView::PlayDamageAnimation);
}

} // namespace Tolvan
