// Where the story stands: the active chapter, each touched quest's step and progress, and what the player has seen
// and taken. It also carries the bus on which the world's story objects report what happened.
#pragma once

#include "engine/core/event.h"
#include "game/quests/story/main_quest_data.h"
#include "kits/saving/record_saver.h"

namespace Tolvan {

struct MainQuestSaveData {
    int questID = 0;
    int activeStepIndex = 0;
    // Of the current step; neither reset between steps nor clamped.
    int stepProgress = 0;
    bool isComplete = false;
    bool isRewardTaken = false;

    void Fields(auto& field) {
        field("questID", questID);
        field("activeStepIndex", activeStepIndex);
        field("stepProgress", stepProgress);
        field("isComplete", isComplete);
        field("isRewardTaken", isRewardTaken);
    }
};

struct MainQuestsData {
    int activeChapterID = 0;
    bool activeChapterRewardTaken = false;
    // An entry is made on the first write about its quest, and stays.
    std::vector<MainQuestSaveData> questSaveDataList;
    bool questsWatchedByPlayer = false;

    void Fields(auto& field) {
        field("activeChapterID", activeChapterID);
        field("activeChapterRewardTaken", activeChapterRewardTaken);
        field("questSaveDataList", questSaveDataList);
        field("questsWatchedByPlayer", questsWatchedByPlayer);
    }
};

// Applied even without a saved record, so that the chapter is resolved and announced at every start.
class MainQuestsModel final : public AlwaysAppliedSaver<MainQuestsData> {
public:
    using QuestSaveData = MainQuestSaveData;

    // In story order; the scene gives them.
    std::vector<ChapterData> chapterDatas;

    const std::vector<ChapterData>& ChapterDatas() const { return chapterDatas; }
    // None when no chapter has the active id.
    const ChapterData* ActiveChapterData() const { return activeChapter; }
    // -1 when there is no active chapter.
    int ActiveChapterIndex() const;

    bool IsInitialized() const { return isInitialized; }
    void Initialized();

    int ActiveChapterID() const { return data.activeChapterID; }
    // Raises its event even for the same id.
    void SetActiveChapterID(int id);

    bool IsActiveChapterRewardTaken() const { return data.activeChapterRewardTaken; }
    void SetIsActiveChapterRewardTaken(bool value);

    bool QuestsWatchedByPlayer() const { return data.questsWatchedByPlayer; }
    void SetQuestsWatchedByPlayer(bool value);

    void SetQuestActiveStepIndex(int questID, int index);
    void SetQuestActiveStepProgress(int questID, int progress);
    void AddQuestActiveStepProgress(int questID, int amount);
    void SetQuestIsComplete(int questID, bool value);
    void SetQuestIsRewardTaken(int questID, bool value);

    int GetQuestActiveStepIndex(int questID) const;
    int GetQuestActiveStepProgress(int questID) const;
    bool GetQuestIsComplete(int questID) const;
    bool GetQuestIsRewardTaken(int questID) const;

    // The step at the stored index, kept within the quest's steps.
    int ActiveStepIndexOf(const MainQuestData& quest) const;
    const MainQuestStepData& ActiveStepOf(const MainQuestData& quest) const;

    // False without an active chapter; a chapter without quests is complete.
    bool IsActiveChapterComplete() const;

    // The world's story objects report here.
    void TriggerWorldQuestEvent(const std::string& eventID) const { OnWorldQuestEvent.Raise(eventID); }

    Event<> OnIsInitializedChanged;
    Event<> OnActiveChapterChanged;
    Event<> OnActiveChapterRewardTaken;
    Event<> OnQuestsWatchedByPlayerChanged;
    Event<int, int> OnQuestActiveStepChanged;
    Event<int, int> OnQuestActiveStepProgressChanged;
    Event<int, bool> OnQuestIsCompleteChanged;
    Event<int, bool> OnQuestIsRewardTakenChanged;
    Event<const std::string&> OnWorldQuestEvent;

private:
    void ApplyRecord() override;

    const MainQuestSaveData* Find(int questID) const;
    MainQuestSaveData& Entry(int questID);
    void ResolveActiveChapter();

    const ChapterData* activeChapter = nullptr;
    bool isInitialized = false;
};

} // namespace Tolvan
