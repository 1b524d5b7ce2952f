/*
 * Swings a door's leaf open while the player is in its zone and shut once the player leaves. Only
 * a placed piece reacts, and a call for the state the door already has does nothing. The leaf's
 * collider goes off as a swing starts and comes back when a closing swing ends.
 */
#include "game/world/building/door.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "game/framework/models_holder.h"
#include "game/world/detect_player_zone.h"
#include "kits/building/building_piece.h"

namespace Tolvan {

void Door::Created() {
    // A preview shows the door shut and watches for no one.
    if (pieceBehaviour && pieceBehaviour->State() == PieceState::Preview && zone) zone->SetEnabled(false);
}

void Door::Enabled() {
    if (zone) subscriptions.Add(zone->OnIsPlayerInZoneChanged, this, &Door::OnIsPlayerInZoneChanged);
}

void Door::Disabled() {
    subscriptions.Clear();
    // A stopped swing does not reach its end, so the shut rotation and the collider are set here
    // by hand.
    swing.Stop();
    open = false;
    if (leaf) leaf->SetLocalRotation(noRotation);
    if (leafCollider) leafCollider->SetEnabled(true);
}

void Door::OnIsPlayerInZoneChanged() {
    if (!pieceBehaviour || pieceBehaviour->State() != PieceState::Placed) return;
    Swing(zone->IsPlayerInZone());
}

void Door::Swing(bool toOpen) {
    if (!leaf || toOpen == open) return;
    open = toOpen;
    float degrees = 0;
    if (toOpen) {
        // Away from the player, so that it never sweeps into whoever opens it.
        const Node* player = Models().playerGO.Get();
        const Node* wall = leaf->Parent();
        // Measured in the wall's frame, since the leaf's own turns with it: a player at z -1.5
        // gives -openDegrees, and so does a missing player.
        const float side = player && wall ? wall->World().ToInner(player->Position()).z : -1;
        degrees = side < 0 ? -openDegrees : openDegrees;
    }
    if (leafCollider) leafCollider->SetEnabled(false);
    Tween& tween =
        StartTween(*this).To(*leaf, localRotation, FromEuler({0, degrees, 0}), swingSeconds, Ease::InOutSine);
    if (!toOpen)
        tween.Call([this] {
            if (leafCollider) leafCollider->SetEnabled(true);
        });
    swing = tween;
    if (creak) creak->Play();
}

} // namespace Tolvan
