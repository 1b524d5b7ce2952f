/*
 * Keeps the story's saved record and announces changes to it. Setters write to the record first
 * and raise their event afterwards, so listeners read the new state. Getters treat a quest without
 * an entry as untouched, at step 0 with no progress. The active chapter is saved as an id and held
 * as a pointer into the chapter list, which is resolved again when the record is applied or the id
 * changes.
 */
#include "game/quests/story/main_quests_model.h"

#include "engine/core/counting.h"

#include <algorithm>

namespace Tolvan {

int MainQuestsModel::ActiveChapterIndex() const {
    // Compares addresses, as the active chapter points into this same list. Changing the list can
    // leave that pointer dangling until the chapter is resolved again.
    for (std::size_t index = 0; index < chapterDatas.size(); ++index)
        if (&chapterDatas[index] == activeChapter) return static_cast<int>(index);
    return -1;
}

void MainQuestsModel::Initialized() {
    isInitialized = true;
    OnIsInitializedChanged.Raise();
}

void MainQuestsModel::SetActiveChapterID(int id) {
    data.activeChapterID = id;
    ResolveActiveChapter();
    OnActiveChapterChanged.Raise();
}

void MainQuestsModel::SetIsActiveChapterRewardTaken(bool value) {
    // Only a change from false to true raises the event. The value is stored before that, because
    // the controller may reset it to false during the event, and a later write would undo this.
    const bool taken = value && !data.activeChapterRewardTaken;
    data.activeChapterRewardTaken = value;
    if (taken) OnActiveChapterRewardTaken.Raise();
}

void MainQuestsModel::SetQuestsWatchedByPlayer(bool value) {
    // Repeating the same value raises nothing, so opening a tab again does not set off its
    // listeners.
    if (data.questsWatchedByPlayer == value) return;
    data.questsWatchedByPlayer = value;
    OnQuestsWatchedByPlayerChanged.Raise();
}

void MainQuestsModel::SetQuestActiveStepIndex(int questID, int index) {
    Entry(questID).activeStepIndex = index;
    OnQuestActiveStepChanged.Raise(questID, index);
}

void MainQuestsModel::SetQuestActiveStepProgress(int questID, int progress) {
    Entry(questID).stepProgress = progress;
    OnQuestActiveStepProgressChanged.Raise(questID, progress);
}

void MainQuestsModel::AddQuestActiveStepProgress(int questID, int amount) {
    int& progress = Entry(questID).stepProgress;
    // Adds to whatever is stored, including progress carried over from an earlier step, and does
    // not stop at the goal.
    progress = SaturatingSum(progress, amount);
    OnQuestActiveStepProgressChanged.Raise(questID, progress);
}

void MainQuestsModel::SetQuestIsComplete(int questID, bool value) {
    Entry(questID).isComplete = value;
    OnQuestIsCompleteChanged.Raise(questID, value);
}

void MainQuestsModel::SetQuestIsRewardTaken(int questID, bool value) {
    Entry(questID).isRewardTaken = value;
    OnQuestIsRewardTakenChanged.Raise(questID, value);
}

int MainQuestsModel::GetQuestActiveStepIndex(int questID) const {
    const MainQuestSaveData* entry = Find(questID);
    return entry ? entry->activeStepIndex : 0;
}

int MainQuestsModel::GetQuestActiveStepProgress(int questID) const {
    const MainQuestSaveData* entry = Find(questID);
    return entry ? entry->stepProgress : 0;
}

bool MainQuestsModel::GetQuestIsComplete(int questID) const {
    const MainQuestSaveData* entry = Find(questID);
    return entry && entry->isComplete;
}

bool MainQuestsModel::GetQuestIsRewardTaken(int questID) const {
    const MainQuestSaveData* entry = Find(questID);
    return entry && entry->isRewardTaken;
}

int MainQuestsModel::ActiveStepIndexOf(const MainQuestData& quest) const {
    // Keeps a stored index usable if the quest now has fewer steps: with three steps, a stored 5
    // gives 2. Without any steps it gives 0.
    const int last = std::max(0, static_cast<int>(quest.questStepDatas.size()) - 1);
    return std::clamp(GetQuestActiveStepIndex(quest.id), 0, last);
}

const MainQuestStepData& MainQuestsModel::ActiveStepOf(const MainQuestData& quest) const {
    // The index is already clamped, so the checked access throws only for a quest without steps.
    return quest.questStepDatas.at(static_cast<std::size_t>(ActiveStepIndexOf(quest)));
}

bool MainQuestsModel::IsActiveChapterComplete() const {
    return activeChapter && std::ranges::all_of(activeChapter->quests, [this](const MainQuestData& quest) {
               return GetQuestIsComplete(quest.id);
           });
}

// The record brings only the chapter's id, so the pointer is resolved before listeners are told.
void MainQuestsModel::ApplyRecord() {
    ResolveActiveChapter();
    OnActiveChapterChanged.Raise();
    OnQuestsWatchedByPlayerChanged.Raise();
}

// Lookup for reading: null means no entry yet, and none is made.
const MainQuestSaveData* MainQuestsModel::Find(int questID) const {
    const auto found = std::ranges::find(data.questSaveDataList, questID, &MainQuestSaveData::questID);
    return found == data.questSaveDataList.end() ? nullptr : &*found;
}

// Lookup for writing: adds an entry with default values when the quest has none. Adding one may
// move the others, so a returned reference must not be kept past the next call.
MainQuestSaveData& MainQuestsModel::Entry(int questID) {
    const auto found = std::ranges::find(data.questSaveDataList, questID, &MainQuestSaveData::questID);
    if (found != data.questSaveDataList.end()) return *found;
    return data.questSaveDataList.emplace_back(MainQuestSaveData{.questID = questID});
}

void MainQuestsModel::ResolveActiveChapter() {
    const auto found = std::ranges::find(chapterDatas, data.activeChapterID, &ChapterData::id);
    // An id that matches no chapter leaves no active chapter; the saved id itself is kept.
    activeChapter = found == chapterDatas.end() ? nullptr : &*found;
}

} // namespace Tolvan
