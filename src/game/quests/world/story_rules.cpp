/*
 * Answers whether the story stands at a given point, reading the model without changing it.
 * MainQuestCondition joins the single rules, which weigh a quest's own completion flag against the
 * place of its chapter relative to the active one.
 */
#include "game/quests/world/story_rules.h"

#include "game/quests/story/main_quests_model.h"

#include <algorithm>

namespace Tolvan {
namespace {

bool HoldsQuest(const ChapterData& chapter, int questId) {
    return std::ranges::any_of(chapter.quests, [questId](const MainQuestData& quest) { return quest.id == questId; });
}

// The first chapter that holds the quest, or -1.
int ChapterIndexOf(const MainQuestsModel& model, int questId) {
    const auto& chapters = model.ChapterDatas();
    for (std::size_t index = 0; index < chapters.size(); ++index)
        if (HoldsQuest(chapters[index], questId)) return static_cast<int>(index);
    return -1;
}

bool IsRunning(const MainQuestsModel& model, int questId) {
    const ChapterData* active = model.ActiveChapterData();
    return active && HoldsQuest(*active, questId) && !model.GetQuestIsComplete(questId);
}

} // namespace

bool ActiveQuestCondition::CheckCondition(const MainQuestsModel& model) const {
    return IsRunning(model, questId);
}

// With chapter index 2 active, an unflagged quest of chapter 0 is complete, while one of chapter 2
// or 3 is not. An id found in no chapter stays incomplete, so it passes only when isComplete is
// false.
bool CompleteQuestCondition::CheckCondition(const MainQuestsModel& model) const {
    bool complete = model.GetQuestIsComplete(questId);
    if (!complete) {
        const int chapter = ChapterIndexOf(model, questId);
        complete = chapter >= 0 && chapter < model.ActiveChapterIndex();
    }
    return complete == isComplete;
}

bool CompleteQuestStepCondition::CheckCondition(const MainQuestsModel& model) const {
    bool complete = model.GetQuestIsComplete(questId);
    if (!complete) {
        const int chapter = ChapterIndexOf(model, questId);
        const int active = model.ActiveChapterIndex();
        // At active step 2, steps 0 and 1 are done and step 2 is not. In an earlier chapter every
        // step counts as done, whatever stepIndex is.
        if (chapter >= 0 && chapter == active)
            complete = stepIndex < model.GetQuestActiveStepIndex(questId);
        else if (chapter >= 0)
            complete = chapter < active;
    }
    return complete == isComplete;
}

bool ActiveQuestStepCondition::CheckCondition(const MainQuestsModel& model) const {
    // With isActive false the rule also holds when the quest is not running at all.
    const bool current = IsRunning(model, questId) && model.GetQuestActiveStepIndex(questId) == stepIndex;
    return current == isActive;
}

bool FirstActiveQuestCondition::CheckCondition(const MainQuestsModel& model) const {
    const ChapterData* active = model.ActiveChapterData();
    if (!active) return false;
    // With quests 4, 5 and 6 and only 4 complete, the rule holds for 5 alone; with all complete,
    // the end check makes it false.
    const auto first = std::ranges::find_if(
        active->quests, [&model](const MainQuestData& quest) { return !model.GetQuestIsComplete(quest.id); });
    return first != active->quests.end() && first->id == questId;
}

bool MainQuestCondition::CheckCondition(const MainQuestsModel& model) const {
    // A null rule makes the whole condition false; it is not skipped.
    return std::ranges::all_of(conditoins, [&model](const auto& rule) { return rule && rule->CheckCondition(model); });
}

} // namespace Tolvan
