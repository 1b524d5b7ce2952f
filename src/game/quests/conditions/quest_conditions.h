// The fourteen kinds of quest condition. Each hears its source from its construction until it is destroyed.
#pragma once

#include "game/quests/conditions/quest_condition.h"

namespace Tolvan {

class BuildingPiece;
class DestroyableItemsDroper;
class Inventory;
class Target;
struct ItemAmount;
struct ItemInfo;
struct SocketRef;

class KillEnemyQuestCondition final : public QuestCondition<KillEnemyConditionData> {
public:
    explicit KillEnemyQuestCondition(KillEnemyConditionData data);

private:
    void OnDeath(Target& enemy, Target* killer);
};

class MineResourcesQuestCondition final : public QuestCondition<MineResourcesConditionData> {
public:
    explicit MineResourcesQuestCondition(MineResourcesConditionData data);

private:
    void OnMined(const ItemDefinition& definition, int count);
    void OnPickup(const ItemInfo& picked);
};

class CraftItemQuestCondition final : public QuestCondition<CraftItemConditionData> {
public:
    explicit CraftItemQuestCondition(CraftItemConditionData data);

private:
    void OnCrafted(const ItemAmount& crafted);
};

class ExperienceCondition final : public QuestCondition<ExperienceConditionData> {
public:
    explicit ExperienceCondition(ExperienceConditionData data);
};

// Counts whole minutes of real time, which runs on in a pause. The minute under way is lost with the condition.
class TimeInGameCondition final : public QuestCondition<TimeInGameConditionData> {
public:
    static constexpr float minute = 60;

    explicit TimeInGameCondition(TimeInGameConditionData data);

private:
    void OnFrame();

    float timer = 0;
};

class PlaceBuildingPieceCondition final : public QuestCondition<PlaceBuildingPieceConditionData> {
public:
    explicit PlaceBuildingPieceCondition(PlaceBuildingPieceConditionData data);

private:
    void OnPlaced(BuildingPiece& piece, const SocketRef& socket);
};

class KillAnyEnemyCondition final : public QuestCondition<KillAnyEnemyConditionData> {
public:
    explicit KillAnyEnemyCondition(KillAnyEnemyConditionData data);
};

class ConsumeItemCondition final : public QuestCondition<ConsumeItemConditionData> {
public:
    explicit ConsumeItemCondition(ConsumeItemConditionData data);
};

class ConsumeAnyItemCondition final : public QuestCondition<ConsumeAnyItemConditionData> {
public:
    explicit ConsumeAnyItemCondition(ConsumeAnyItemConditionData data);
};

class QuestsWorldEventItemCondition final : public QuestCondition<QuestsWorldEventItemConditionData> {
public:
    explicit QuestsWorldEventItemCondition(QuestsWorldEventItemConditionData data);
};

// Counts each arrival in the bag or the equipped slots while the player holds the item, and once a frame after it
// is made, for an item that the player had already.
class GetOneItemCondition final : public QuestCondition<GetOneItemConditionData> {
public:
    explicit GetOneItemCondition(GetOneItemConditionData data);

private:
    Routine CheckAfterAFrame();
    void Check();

    Ref<Inventory> playerInventory;
};

// Counts each matching piece placed, and a frame after it is made sets the progress to the objects of its kind that
// stand already.
class PlacedBuildingPieceCondition final : public QuestCondition<PlacedBuildingPieceConditionData> {
public:
    explicit PlacedBuildingPieceCondition(PlacedBuildingPieceConditionData data);

private:
    Routine CountAfterAFrame();
    void OnPlaced(BuildingPiece& piece, const SocketRef& socket);
};

class DestroyBarrelOrVaseCondition final : public QuestCondition<DestroyBarrelOrVaseConditionData> {
public:
    explicit DestroyBarrelOrVaseCondition(DestroyBarrelOrVaseConditionData data);
};

class PickupSpawnerItemCondition final : public QuestCondition<PickupSpawnerItemConditionData> {
public:
    explicit PickupSpawnerItemCondition(PickupSpawnerItemConditionData data);

private:
    void OnPickup(const ItemInfo& picked);
};

} // namespace Tolvan
