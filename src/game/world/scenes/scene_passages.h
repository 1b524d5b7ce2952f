// The ways into, out of and across a content scene.
#pragma once

#include "engine/core/listener.h"
#include "engine/core/node.h"

namespace Tolvan {

class DetectPlayerZone;

// Takes the player who walks into its zone to another scene.
class SceneEntrance : public Component {
public:
    int entranceToSceneIndex = 0;
    std::string transitToExitID;
    Ref<DetectPlayerZone> detectPlayerZone;

private:
    void Enabled() override;
    void Disabled() override { subscriptions.Clear(); }

    void CheckIsPlayInEntrance() const;

    Subscriptions subscriptions;
};

// Where the player arrives. It must lie outside its scene's entrances, or the player would be sent straight back.
class SceneExit : public Component {
public:
    std::string exitID;
    Ref<Node> exitPoint;
};

// Makes its scene's exits known for as long as the scene is loaded.
class SceneExitRecorder : public Component {
public:
    std::vector<Ref<SceneExit>> allSceneExits;

private:
    void Enabled() override;
    void Disabled() override;
};

// Moves the player who walks into its zone to another place in the same scene.
class Teleport : public Component {
public:
    Ref<Node> teleportPoint;
    Ref<DetectPlayerZone> detectPlayerZone;

private:
    void Enabled() override;
    void Disabled() override { subscriptions.Clear(); }

    void OnIsPlayerInZoneChanged() const;

    Subscriptions subscriptions;
};

// Marks a door as a dungeon's, for the cursor that tells when that dungeon is fresh again.
class DungeonEntrance : public Component {
public:
    // Nothing lies behind it yet.
    int dungeonSceneIndex = -1;
};

} // namespace Tolvan
