/*
 * Holds the changes to the daily quests' record and announces them. Each change is written before
 * its event is raised, so listeners that read the model see the new state. Quests are found by id
 * with a linear search, the saved entries in the record and their authored data in the level
 * pools.
 */
#include "game/quests/daily/quests_model.h"

#include "engine/core/counting.h"

#include <algorithm>

namespace Tolvan {

void QuestsModel::SetQuestsWatchedByPlayer(bool value) {
    // An unchanged value raises nothing, so callers may set it freely.
    if (data.questsWatchedByPlayer == value) return;
    data.questsWatchedByPlayer = value;
    OnQuestsWatchedByPlayerChanged.Raise();
}

void QuestsModel::SetCompleteVideoUsed(bool value) {
    if (data.completeVideoUsed == value) return;
    data.completeVideoUsed = value;
    OnCompleteVideoUsedChanged.Raise();
}

void QuestsModel::AddActiveQuest(QuestSaveData quest) {
    data.activeQuestSaveDatas.push_back(std::move(quest));
    OnActiveQuestsChanged.Raise();
}

void QuestsModel::RemoveActiveQuest(const QuestSaveData& quest) {
    auto& list = data.activeQuestSaveDatas;
    const auto found = std::ranges::find(list, quest.questID, &QuestSaveData::questID);
    if (found == list.end()) return;
    list.erase(found);
    OnActiveQuestsChanged.Raise();
}

void QuestsModel::ClearActiveQuestList() {
    data.activeQuestSaveDatas.clear();
    OnActiveQuestsChanged.Raise();
}

void QuestsModel::AddActiveQuestProgress(const std::string& questID, int amount) {
    auto& list = data.activeQuestSaveDatas;
    const auto found = std::ranges::find(list, questID, &QuestSaveData::questID);
    if (found == list.end()) return;
    const int old = found->progress;
    const int progress = SaturatingSum(old, amount);
    // Last use of the found entry: the events below may change the list and leave the iterator
    // dangling.
    found->progress = progress;
    // The id may belong to the entry, which a listener could remove.
    const std::string id = questID; // NOLINT(performance-unnecessary-copy-initialization)
    OnActiveQuestsChanged.Raise();
    OnActiveQuestProgressChanged.Raise(id);
    const QuestData* quest = GetQuestData(id);
    // Raised only on crossing the goal. With a goal of 5, going from 3 to 7 raises it, and going
    // on from 7 to 8 does not.
    if (quest && old < quest->CompleteProgress && progress >= quest->CompleteProgress) OnActiveQuestCompleted.Raise(id);
}

const QuestSaveData* QuestsModel::GetActiveQuestSaveData(const std::string& questID) const {
    const auto found = std::ranges::find(data.activeQuestSaveDatas, questID, &QuestSaveData::questID);
    // Points into the list, so it must not be kept across an addition or removal.
    return found == data.activeQuestSaveDatas.end() ? nullptr : &*found;
}

const QuestData* QuestsModel::GetQuestData(const std::string& questID) const {
    // If two pools hold the same id, the first in list order answers.
    for (const QuestLevelPoolData& pool : levelPoolsList)
        for (const QuestData& quest : pool.quests)
            if (quest.Id == questID) return &quest;
    return nullptr;
}

void QuestsModel::ApplyRecord() {
    OnActiveQuestsChanged.Raise();
    OnQuestsWatchedByPlayerChanged.Raise();
}

} // namespace Tolvan
