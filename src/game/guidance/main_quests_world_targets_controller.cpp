/*
 * Keeps the world target in step with the story: once the story is initialized, three of its
 * events lead to UpdateTarget, which works the answer out afresh each time and holds no state of
 * its own. Disabling clears the subscriptions, and the next enabling begins again from the check.
 */
#include "game/guidance/main_quests_world_targets_controller.h"

#include "game/framework/models_holder.h"
#include "game/guidance/world_targets.h"
#include "game/quests/story/main_quests_model.h"

namespace Tolvan {

void MainQuestsWorldTargetsController::Enabled() {
    const MainQuestsModel& story = *Models().mainQuestsModel;
    if (story.IsInitialized()) {
        Initialize();
        return;
    }
    subscriptions.Add(Models().mainQuestsModel->OnIsInitializedChanged, this,
                      &MainQuestsWorldTargetsController::InitializeOnceTheStoryStarts);
}

void MainQuestsWorldTargetsController::InitializeOnceTheStoryStarts() {
    if (Models().mainQuestsModel->IsInitialized()) Initialize();
}

void MainQuestsWorldTargetsController::Initialize() {
    MainQuestsModel& story = *Models().mainQuestsModel;
    subscriptions.Add(story.OnActiveChapterChanged, this, &MainQuestsWorldTargetsController::UpdateTarget);
    subscriptions.Add(story.OnQuestActiveStepChanged, this, &MainQuestsWorldTargetsController::UpdateTarget);
    subscriptions.Add(story.OnQuestIsCompleteChanged, this, &MainQuestsWorldTargetsController::UpdateTarget);
    // Applies the state the story already has, without waiting for a change.
    UpdateTarget();
}

void MainQuestsWorldTargetsController::UpdateTarget() const {
    const MainQuestsModel& story = *Models().mainQuestsModel;
    const WorldTargetsModel& targets = *Models().worldTargetsModel;
    if (const ChapterData* chapter = story.ActiveChapterData()) {
        for (const MainQuestData& quest : chapter->quests) {
            if (story.GetQuestIsComplete(quest.id)) continue;
            const WorldTargetType type = story.ActiveStepOf(quest).worldTargetType;
            if (type != WorldTargetType::None)
                targets.ShowTarget(type);
            else
                targets.HideTarget();
            // Only the first incomplete quest counts: with quest 1 complete, quest 2 without a
            // target and quest 3 with one, the target is hidden.
            return;
        }
    }
    targets.HideTarget();
}

} // namespace Tolvan
