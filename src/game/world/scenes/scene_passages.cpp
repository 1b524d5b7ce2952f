/*
 * Turns the player's steps into zones into changes of place. An entrance asks the transition model
 * for another scene, a recorder lists its scene's exits in that model for the arrival to be looked
 * up, and a teleport moves the player directly, without a load.
 */
#include "game/world/scenes/scene_passages.h"

#include "game/framework/models_holder.h"
#include "game/player/movement/player_abilities.h"
#include "game/world/detect_player_zone.h"
#include "game/world/scenes/scene_transition_model.h"

namespace Tolvan {

void SceneEntrance::Enabled() {
    subscriptions.Add(detectPlayerZone->OnIsPlayerInZoneChanged, this, &SceneEntrance::CheckIsPlayInEntrance);
    // A player who already stands in the zone would cause no change to hear of.
    CheckIsPlayInEntrance();
}

void SceneEntrance::CheckIsPlayInEntrance() const {
    if (detectPlayerZone->IsPlayerInZone())
        Models().sceneTransitionModel->TransitScene(entranceToSceneIndex, transitToExitID);
}

void SceneExitRecorder::Enabled() {
    auto& exits = Models().sceneTransitionModel->CurrentSceneExits();
    exits.insert(exits.end(), allSceneExits.begin(), allSceneExits.end());
}

void SceneExitRecorder::Disabled() {
    // The list is shared through the model, so only this recorder's own exits are taken out.
    for (const Ref<SceneExit>& exit : allSceneExits)
        std::erase(Models().sceneTransitionModel->CurrentSceneExits(), exit);
}

void Teleport::Enabled() {
    subscriptions.Add(detectPlayerZone->OnIsPlayerInZoneChanged, this, &Teleport::OnIsPlayerInZoneChanged);
}

void Teleport::OnIsPlayerInZoneChanged() const {
    // The event also comes when the player leaves, which must not teleport.
    if (detectPlayerZone->IsPlayerInZone())
        PlayerLocomotion().SetPositionAndRotation(teleportPoint->Position(), teleportPoint->Rotation());
}

} // namespace Tolvan
