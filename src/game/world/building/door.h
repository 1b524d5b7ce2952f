// A door in a placed wall: it swings open, away from the player, as the player comes near, and swings shut with a
// creak once the player has gone, so that what follows is shut out. A preview, or a piece that has left the
// structure, keeps it as it is.
#pragma once

#include "engine/core/listener.h"
#include "kits/tween/tween.h"

namespace Tolvan {

class AudioSource;
class BuildingPiece;
class Collider;
class DetectPlayerZone;

class Door final : public Component, public Cloneable {
public:
    Ref<BuildingPiece> pieceBehaviour;
    // Turns about its own up, at the hinge; shut, it is unturned.
    Ref<Node> leaf;
    // Solid only while shut: a door on its way is no wall, and an open one stands aside.
    Ref<Collider> leafCollider;
    Ref<DetectPlayerZone> zone;
    Ref<AudioSource> creak;
    float openDegrees = 95;
    float swingSeconds = 0.45f;

    bool IsOpen() const { return open; }
    bool IsShut() const { return !open && !swing.IsRunning(); }

private:
    void Created() override;
    void Enabled() override;
    void Disabled() override;

    void OnIsPlayerInZoneChanged();
    void Swing(bool toOpen);

    Subscriptions subscriptions;
    TweenHandle swing;
    bool open = false;
};

} // namespace Tolvan
