/*
 * Each constructor subscribes to a game event through the models, and its handler filters what it
 * hears and reports through AddProgress or SetProgress. The models must therefore be in place
 * before a condition is made. Neither report may be called from a constructor, as shared_from_this
 * throws until a shared pointer owns the object. A report can also end the condition's life, so a
 * handler must touch no member after it.
 */
#include "game/quests/conditions/quest_conditions.h"

#include "engine/core/time.h"
#include "game/framework/frame_events_model.h"
#include "game/framework/models_holder.h"
#include "game/inventory/actions/item_action_models.h"
#include "game/inventory/craft/craft_model.h"
#include "game/player/leveling/leveling_model.h"
#include "game/quests/story/main_quests_model.h"
#include "game/world/building/building_model.h"
#include "game/world/enemies/enemies_model.h"
#include "game/world/spawners/destroyable_items_droper.h"
#include "game/world/spawners/mineable_resources.h"
#include "game/world/spawners/pickup_spawner.h"
#include "kits/building/building_piece.h"

namespace Tolvan {
namespace {

bool KilledByPlayer(const Target* killer) {
    // A death without a killer does not count as the player's.
    return killer && killer->TargetID() == TargetID::Player;
}

} // namespace

bool SameItem(const ItemDefinition* a, const ItemDefinition* b) {
    // A null on either side matches nothing, not even another null, so a condition authored
    // without an item makes no progress.
    return a && b && a->id == b->id;
}

KillEnemyQuestCondition::KillEnemyQuestCondition(KillEnemyConditionData data) : QuestCondition(data) {
    sources.Add(Models().enemiesModel->OnDeathFrom, this, &KillEnemyQuestCondition::OnDeath);
}

void KillEnemyQuestCondition::OnDeath(Target& enemy, Target* killer) {
    if (enemy.TargetID() == ConditionData.enemyID && KilledByPlayer(killer)) AddProgress(1);
}

// Listens to two sources, so the resource counts whether it is mined or picked up at a spawner.
MineResourcesQuestCondition::MineResourcesQuestCondition(MineResourcesConditionData data) : QuestCondition(data) {
    sources.Add(Models().miningResourcesModel->OnResourcesMined, this, &MineResourcesQuestCondition::OnMined);
    sources.Add(Models().pickupSpawnersModel->OnSpawnerItemPickup, this, &MineResourcesQuestCondition::OnPickup);
}

void MineResourcesQuestCondition::OnMined(const ItemDefinition& definition, int count) {
    if (SameItem(&definition, ConditionData.resourcesItemDefinition)) AddProgress(count);
}

void MineResourcesQuestCondition::OnPickup(const ItemInfo& picked) {
    // A pickup without a positive amount is passed over and raises no report.
    if (picked.amount > 0 && SameItem(picked.Definition(), ConditionData.resourcesItemDefinition))
        AddProgress(picked.amount);
}

CraftItemQuestCondition::CraftItemQuestCondition(CraftItemConditionData data) : QuestCondition(data) {
    sources.Add(Models().craftModel->OnItemCrafted, this, &CraftItemQuestCondition::OnCrafted);
}

void CraftItemQuestCondition::OnCrafted(const ItemAmount& crafted) {
    // Counts pieces, not crafts: one craft that yields 20 adds 20.
    if (SameItem(crafted.definition, ConditionData.itemDefinition)) AddProgress(crafted.amount);
}

ExperienceCondition::ExperienceCondition(ExperienceConditionData data) : QuestCondition(data) {
    // Progress is measured in experience points, so a gain of 50 adds 50.
    sources.Add(Models().levelingModel->OnAddExperience, this, [this](int amount) { AddProgress(amount); });
}

TimeInGameCondition::TimeInGameCondition(TimeInGameConditionData data) : QuestCondition(data) {
    sources.Add(Models().frameEventsModel->OnUpdate, this, &TimeInGameCondition::OnFrame);
}

void TimeInGameCondition::OnFrame() {
    timer += Time::RealDelta();
    if (timer < minute) return;
    // What a long frame brings beyond the minute is not carried over.
    timer = 0;
    // Reported last, after the timer is cleared, since the condition may be gone when this
    // returns. A single frame of 130 seconds adds one minute, not two.
    AddProgress(1);
}

// The record is moved into the base, so ConditionData is the one to read from here on.
PlaceBuildingPieceCondition::PlaceBuildingPieceCondition(PlaceBuildingPieceConditionData data)
    : QuestCondition(std::move(data)) {
    sources.Add(Models().buildingModel->OnPiecePlaced, this, &PlaceBuildingPieceCondition::OnPlaced);
}

void PlaceBuildingPieceCondition::OnPlaced(BuildingPiece& piece, const SocketRef& /*socket*/) {
    if (piece.name == ConditionData.buildingName) AddProgress(1);
}

KillAnyEnemyCondition::KillAnyEnemyCondition(KillAnyEnemyConditionData data) : QuestCondition(data) {
    // The same event as for a named enemy, but the victim's kind is ignored, so one kill can
    // advance both sorts of condition.
    sources.Add(Models().enemiesModel->OnDeathFrom, this, [this](Target& /*enemy*/, Target* killer) {
        if (KilledByPlayer(killer)) AddProgress(1);
    });
}

ConsumeItemCondition::ConsumeItemCondition(ConsumeItemConditionData data) : QuestCondition(data) {
    sources.Add(Models().consumeItemModel->OnItemConsumed, this, [this](const ItemDefinition& definition) {
        if (SameItem(&definition, ConditionData.itemDefinition)) AddProgress(1);
    });
}

ConsumeAnyItemCondition::ConsumeAnyItemCondition(ConsumeAnyItemConditionData data) : QuestCondition(data) {
    // The event carries the item's definition, which does not matter here.
    sources.Add(Models().consumeItemModel->OnItemConsumed, this, [this] { AddProgress(1); });
}

QuestsWorldEventItemCondition::QuestsWorldEventItemCondition(QuestsWorldEventItemConditionData data)
    : QuestCondition(std::move(data)) {
    sources.Add(Models().mainQuestsModel->OnWorldQuestEvent, this, [this](const std::string& eventID) {
        if (eventID == ConditionData.eventID) AddProgress(1);
    });
}

GetOneItemCondition::GetOneItemCondition(GetOneItemConditionData data) : QuestCondition(data) {
    // The inventory is looked up only once. If there is no player at this moment, nothing is
    // subscribed and Check returns early each time.
    if (Models().playerGO) playerInventory = Models().playerGO->FindBelow<Inventory>();
    if (playerInventory) {
        sources.Add(playerInventory->MainItemCollection().OnAdd, this, &GetOneItemCondition::Check);
        // An item can arrive straight in an equipped slot, so these collections are heard too; one
        // that the inventory lacks is skipped.
        for (const char* name : {"EquippedWeapon", "EquippedArmor"})
            if (ItemCollection* collection = playerInventory->GetItemCollection(name))
                sources.Add(collection->OnAdd, this, &GetOneItemCondition::Check);
    }
    // Never resumed once this condition is gone.
    Models().mainQuestsModel->StartRoutineFor(*this, CheckAfterAFrame());
}

Routine GetOneItemCondition::CheckAfterAFrame() {
    // The wait lets the constructor finish and a shared pointer take ownership, which AddProgress
    // needs, and gives the maker time to attach its callbacks.
    co_await NextFrame();
    Check();
}

// Looks at what is held and not at what has just arrived, so any item added makes it report again
// while the wanted one is there.
void GetOneItemCondition::Check() {
    if (!playerInventory || !ConditionData.itemDefinition) return;
    int held = playerInventory->MainItemCollection().GetItemAmount(*ConditionData.itemDefinition);
    for (const char* name : {"EquippedWeapon", "EquippedArmor"})
        if (const ItemCollection* collection = playerInventory->GetItemCollection(name))
            held += collection->GetItemAmount(*ConditionData.itemDefinition);
    // The amount held only opens the gate: 3 in the bag and 1 equipped make 4, yet the report adds
    // 1.
    if (held >= 1) AddProgress(1);
}

// The record names its target twice: worldObjectID finds the objects already standing, and
// buildingName matches the pieces placed from now on.
PlacedBuildingPieceCondition::PlacedBuildingPieceCondition(PlacedBuildingPieceConditionData data)
    : QuestCondition(std::move(data)) {
    sources.Add(Models().buildingModel->OnPiecePlaced, this, &PlacedBuildingPieceCondition::OnPlaced);
    Models().buildingModel->StartRoutineFor(*this, CountAfterAFrame());
}

Routine PlacedBuildingPieceCondition::CountAfterAFrame() {
    // As with the item check, SetProgress must wait until the condition is owned.
    co_await NextFrame();
    const auto& registered = Models().worldObjectsModel->ActiveWorldObjects();
    // Sets the progress and does not add to it: 2 objects standing make it 2, and a matching piece
    // placed later adds 1. With no entry for the id, nothing is reported and the progress stays as
    // it was.
    if (const auto found = registered.find(ConditionData.worldObjectID); found != registered.end())
        SetProgress(static_cast<int>(found->second.size()));
}

void PlacedBuildingPieceCondition::OnPlaced(BuildingPiece& piece, const SocketRef& /*socket*/) {
    if (piece.name == ConditionData.buildingName) AddProgress(1);
}

DestroyBarrelOrVaseCondition::DestroyBarrelOrVaseCondition(DestroyBarrelOrVaseConditionData data)
    : QuestCondition(data) {
    // No filter here: each destruction that the model announces adds one.
    sources.Add(Models().destroyableItemsDroperModel->OnItemsDropperDestroyed, this, [this] { AddProgress(1); });
}

PickupSpawnerItemCondition::PickupSpawnerItemCondition(PickupSpawnerItemConditionData data) : QuestCondition(data) {
    sources.Add(Models().pickupSpawnersModel->OnSpawnerItemPickup, this, &PickupSpawnerItemCondition::OnPickup);
}

void PickupSpawnerItemCondition::OnPickup(const ItemInfo& picked) {
    // A stack counts by its amount, so picking up 5 adds 5. SameItem turns away a pickup without a
    // definition.
    if (SameItem(picked.Definition(), ConditionData.itemDefinition)) AddProgress(picked.amount);
}

} // namespace Tolvan
