/*
 * Links scene objects to the main quest model in both directions. The activator listens to the
 * model and answers its events with one of two event lists. The interactable, the zone trigger and
 * the charge send their eventID the other way, through the model's TriggerWorldQuestEvent.
 */
#include "game/quests/world/story_objects.h"

#include "game/framework/models_holder.h"
#include "game/quests/story/main_quests_model.h"
#include "game/world/detect_player_zone.h"
#include "game/world/spawners/player_inventory.h"

namespace Tolvan {

// Subscribing alone would leave an object enabled in mid-story as it was until the next event,
// hence the check at the end. While the model is not initialized neither list runs here;
// OnIsInitializedChanged brings the first check.
void QuestObjectsActivator::Enabled() {
    MainQuestsModel& model = *Models().mainQuestsModel;
    subscriptions.Add(model.OnIsInitializedChanged, this, &QuestObjectsActivator::Check);
    subscriptions.Add(model.OnActiveChapterChanged, this, &QuestObjectsActivator::Check);
    subscriptions.Add(model.OnActiveChapterRewardTaken, this, &QuestObjectsActivator::Check);
    subscriptions.Add(model.OnQuestActiveStepChanged, this, &QuestObjectsActivator::Check);
    subscriptions.Add(model.OnQuestIsCompleteChanged, this, &QuestObjectsActivator::Check);
    if (model.IsInitialized()) Check();
}

// Before the story starts (as when a saved record is applied) nothing of it shows.
void QuestObjectsActivator::Check() const {
    const MainQuestsModel& model = *Models().mainQuestsModel;
    if (model.IsInitialized() && mainQuestCondition.CheckCondition(model))
        OnConditionTrue.Raise();
    else
        OnConditionFalse.Raise();
}

// The thing first, so that a step that waits for it sees it in the bag.
void InteractableWorldQuestEvent::Interact() {
    // Without an item no bag is looked up, and without a bag the item is skipped, yet the event
    // below is still reported.
    if (Inventory* bag = item ? FindPlayerInventory() : nullptr) bag->MainItemCollection().AddItem(Item(*item), 1);
    Models().mainQuestsModel->TriggerWorldQuestEvent(eventID);
}

void TriggerWorldQuestEvent::Enabled() {
    if (detectPlayerZone)
        subscriptions.Add(detectPlayerZone->OnIsPlayerInZoneChanged, this,
                          &TriggerWorldQuestEvent::OnIsPlayerInZoneChanged);
}

void TriggerWorldQuestEvent::OnIsPlayerInZoneChanged() const {
    if (detectPlayerZone && detectPlayerZone->IsPlayerInZone())
        Models().mainQuestsModel->TriggerWorldQuestEvent(eventID);
}

void TowerPathExplosion::Enabled() {
    if (transparentExplosive) transparentExplosive->SetActive(true);
    if (explosive) explosive->SetActive(false);
}

void TowerPathExplosion::Interact() {
    StartRoutine(Explode());
}

// Runs on after Interact has returned: with the default delay of 5 the story hears of the event at
// the blast, not at the press.
Routine TowerPathExplosion::Explode() {
    if (transparentExplosive) transparentExplosive->SetActive(false);
    if (explosive) explosive->SetActive(true);
    co_await Seconds(explosionDelay);
    if (explosive) explosive->SetActive(true);
    // Switched off and on, its bursts start again.
    if (explosionEffect) {
        explosionEffect->SetActive(false);
        explosionEffect->SetActive(true);
    }
    if (audioSource && explosionClip) audioSource->PlayOneShot(explosionClip);
    Models().mainQuestsModel->TriggerWorldQuestEvent(eventID);
}

} // namespace Tolvan
