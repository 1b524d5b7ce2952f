/*
 * Turns game events into analytics events. Once enabled, the controller subscribes to the models
 * and to the player's damage component; its handlers filter out the cases that do not count, pack
 * at most one parameter and hand it to Send. What an event does not carry, such as the new level
 * or chapter, is read from the model at that moment. AnalyticsInitialization starts the service
 * separately.
 */
#include "game/services/analytics_events.h"

#include "engine/core/enum_names.h"
#include "game/framework/models_holder.h"
#include "game/inventory/craft/craft_model.h"
#include "game/player/damage/player_damageable.h"
#include "game/player/leveling/leveling_model.h"
#include "game/quests/story/main_quests_model.h"
#include "game/store/purchases_model.h"
#include "game/tutorial/tutorial_model.h"
#include "game/world/building/building_model.h"
#include "game/world/enemies/enemies_model.h"
#include "kits/building/building_piece.h"
#include "kits/services/analytics_service.h"

namespace Tolvan {
namespace {

void Send(std::string_view event, const AnalyticsParameters& parameters = {}) {
    AnalyticsService::Instance().CustomEvent(event, parameters);
}

// Takes the string by value and moves it into the parameter, so the result does not depend on the
// caller's text staying alive.
AnalyticsParameter Named(std::string name) {
    return {std::string(CustomParameterNames::Name), std::move(name)};
}

// The value goes out as a 32-bit integer, not as text.
AnalyticsParameter Number(std::string_view parameter, int value) {
    return {std::string(parameter), std::int32_t{value}};
}

} // namespace

void AnalyticsInitialization::Started() {
    AnalyticsService::Instance().Initialize();
}

// The models and the player's object have to be in place before this runs, as they are used
// unchecked. Disabled clears the subscriptions, so switching the controller off and on does not
// make it report an event twice.
void AnalyticsEventsController::Enabled() {
    const ModelsHolder& models = Models();
    playerDamageable = models.playerGO->FindBelow<PlayerDamageable>();
    subscriptions.Add(models.enemiesModel->OnDeathFrom, this, &AnalyticsEventsController::EnemyDeath);
    // Without this component the player's deaths go unreported, while the other reports still
    // work.
    if (playerDamageable)
        subscriptions.Add(playerDamageable->OnDeathFrom, this, &AnalyticsEventsController::PlayerDeath);
    subscriptions.Add(models.buildingModel->OnPiecePlaced, this, &AnalyticsEventsController::PiecePlaced);
    subscriptions.Add(models.purchasesModel->OnPurchaseMade, this, &AnalyticsEventsController::PurchaseMade);
    subscriptions.Add(models.levelingModel->OnLevelUP, this, &AnalyticsEventsController::LevelUp);
    subscriptions.Add(models.TutorialModel->OnIsTutorialCompleteChanged, this,
                      &AnalyticsEventsController::TutorialCompleteChanged);
    subscriptions.Add(models.craftModel->OnItemCrafted, this, &AnalyticsEventsController::ItemCrafted);
    subscriptions.Add(models.TutorialModel->OnTutorialStepCompleteChanged, this,
                      &AnalyticsEventsController::TutorialStepCompleted);
    subscriptions.Add(models.mainQuestsModel->OnQuestIsCompleteChanged, this,
                      &AnalyticsEventsController::QuestCompleteChanged);
    subscriptions.Add(models.mainQuestsModel->OnActiveChapterChanged, this,
                      &AnalyticsEventsController::ActiveChapterChanged);
}

// Enemies that die with no known killer, or by something other than the player, are not counted.
// The name sent is that of the victim's TargetID, so enemies sharing an id count together.
void AnalyticsEventsController::EnemyDeath(const Target& enemy, const Target* killer) const {
    if (!killer || killer->TargetID() != TargetID::Player) return;
    Send(CustomEventNames::EnemyKilled, {Named(EnumName(enemy.TargetID()))});
}

// A death with no killer left to name, one that has gone since it struck, is not reported.
void AnalyticsEventsController::PlayerDeath(const Target* killer) const {
    if (!killer) return;
    Send(CustomEventNames::PlayerDeath, {Named(EnumName(killer->TargetID()))});
}

void AnalyticsEventsController::PiecePlaced(const BuildingPiece& piece, const SocketRef&) const {
    Send(CustomEventNames::BuildingPlaced, {Named(piece.name)});
}

void AnalyticsEventsController::PurchaseMade(const Purchase& purchase) const {
    Send(CustomEventNames::PurchaseMaked, {Named(purchase.name)});
}

void AnalyticsEventsController::LevelUp() const {
    // The event brings no level, so the model is asked for the one that stands when the event is
    // raised.
    Send(CustomEventNames::LevelComplete, {Number(CustomParameterNames::Level, Models().levelingModel->PlayerLevel())});
}

// The event is raised again whenever a saved record is applied, finished or not: only a finished tutorial counts.
void AnalyticsEventsController::TutorialCompleteChanged() const {
    if (Models().TutorialModel->IsTutorialComplete()) Send(CustomEventNames::TutorialComplete);
}

void AnalyticsEventsController::ItemCrafted(const ItemAmount& crafted) const {
    Send(CustomEventNames::CraftItem, {Named(crafted.definition->name)});
}

void AnalyticsEventsController::TutorialStepCompleted() const {
    Send(CustomEventNames::TutorialStepComplete,
         {Number(CustomParameterNames::Step, Models().TutorialModel->CompletedStep())});
}

void AnalyticsEventsController::QuestCompleteChanged(int questID, bool isComplete) const {
    // A change back to incomplete sends nothing.
    if (isComplete) Send(CustomEventNames::MainQuestComplete, {Number(CustomParameterNames::IntID, questID)});
}

// No active chapter, no id to send.
void AnalyticsEventsController::ActiveChapterChanged() const {
    // What is sent is the id from the chapter's data, not its place in the list of chapters.
    if (const ChapterData* chapter = Models().mainQuestsModel->ActiveChapterData())
        Send(CustomEventNames::NewChapterStarted, {Number(CustomParameterNames::IntID, chapter->id)});
}

} // namespace Tolvan
