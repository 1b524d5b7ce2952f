// The daily quests under way: the set drawn at the last renewal with each one's progress, the moment of the next
// renewal, and what the player has seen and used.
#pragma once

#include "engine/core/event.h"
#include "engine/core/local_clock.h"
#include "game/quests/daily/quest_data.h"
#include "kits/saving/record_saver.h"

namespace Tolvan {

struct QuestSaveData {
    std::string questID;
    // Not clamped to the goal.
    int progress = 0;
    // Always written false: a taken quest leaves the list.
    bool rewardTaken = false;

    void Fields(auto& field) {
        field("questID", questID);
        field("progress", progress);
        field("rewardTaken", rewardTaken);
    }
};

struct QuestsData {
    std::vector<QuestSaveData> activeQuestSaveDatas;
    // Long past by default, so that the first start renews at once.
    std::int64_t resetQuestsDateTimeTicks = 0;
    bool questsWatchedByPlayer = false;
    bool completeVideoUsed = false;

    void Fields(auto& field) {
        field("activeQuestSaveDatas", activeQuestSaveDatas);
        field("resetQuestsDateTimeTicks", resetQuestsDateTimeTicks);
        field("questsWatchedByPlayer", questsWatchedByPlayer);
        field("completeVideoUsed", completeVideoUsed);
    }
};

class QuestsModel final : public RecordSaver<QuestsData> {
public:
    // In ascending order of level; the scene gives them.
    std::vector<QuestLevelPoolData> levelPoolsList;
    int maxQuestsCount = 4;

    const std::vector<QuestLevelPoolData>& LevelPoolsList() const { return levelPoolsList; }
    int MaxQuestsCount() const { return maxQuestsCount; }
    const std::vector<QuestSaveData>& ActiveQuestSaveDatas() const { return data.activeQuestSaveDatas; }

    LocalTime ResetQuestsDateTime() const { return LocalTime::FromTicks(data.resetQuestsDateTimeTicks); }
    void SetResetQuestsDateTime(LocalTime moment) { data.resetQuestsDateTimeTicks = moment.Ticks(); }

    bool QuestsWatchedByPlayer() const { return data.questsWatchedByPlayer; }
    void SetQuestsWatchedByPlayer(bool value);
    bool CompleteVideoUsed() const { return data.completeVideoUsed; }
    void SetCompleteVideoUsed(bool value);

    void AddActiveQuest(QuestSaveData quest);
    // The entry with that id, which a call may have copied.
    void RemoveActiveQuest(const QuestSaveData& quest);
    void ClearActiveQuestList();
    // Nothing for an id that is not active.
    void AddActiveQuestProgress(const std::string& questID, int amount);

    // None for an id that is not active.
    const QuestSaveData* GetActiveQuestSaveData(const std::string& questID) const;
    // None for an id that no pool holds.
    const QuestData* GetQuestData(const std::string& questID) const;

    Event<> OnActiveQuestsChanged;
    Event<const std::string&> OnActiveQuestProgressChanged;
    Event<const std::string&> OnActiveQuestCompleted;
    Event<> OnQuestsWatchedByPlayerChanged;
    Event<> OnCompleteVideoUsedChanged;

private:
    void ApplyRecord() override;
};

} // namespace Tolvan
