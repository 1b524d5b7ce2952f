/*
 * Keeps the set of daily quests going: draws it, has it counted, pays it out and replaces it.
 * Enabled waits for the tutorial, then Initialize either renews at once or resumes the saved set
 * and sleeps until the stored renewal moment. Each condition feeds its amounts to the model, which
 * holds the progress, the moment and the video flag. The reward and video calls are static and
 * work on that model alone, so pointers into its list are looked up afresh after any wait.
 */
#include "game/quests/daily/quests_controller.h"

#include "engine/core/random.h"
#include "game/framework/models_holder.h"
#include "game/player/leveling/leveling_model.h"
#include "game/quests/daily/quests_model.h"
#include "game/quests/quest_feedback.h"
#include "game/store/coins_model.h"
#include "game/store/purchases_model.h"
#include "game/tutorial/tutorial_model.h"

#include <algorithm>

namespace Tolvan {
namespace {

// Dereferenced without a check, so the model must exist. A callback that may run late tests
// Models().questsModel first.
QuestsModel& Quests() {
    return *Models().questsModel;
}

// 03:00 of the calendar day after now.
LocalTime NextRenewal() {
    // A renewal at 03:00 on Monday gives 03:00 on Tuesday, and so does one at 01:00 on Monday,
    // since the day is added before the time is cut off.
    return LocalClock::Now().PlusDays(1).Date().PlusHours(QuestsController::renewalHour);
}

} // namespace

void QuestsController::TakeReward(const std::string& questID) {
    const QuestSaveData* entry = Quests().GetActiveQuestSaveData(questID);
    const QuestData* quest = Quests().GetQuestData(questID);
    // Progress may exceed the goal, so 7 of 5 passes as well as 5 of 5. After payment the entry is
    // gone, and a second call for the same id stops here.
    if (!entry || !quest || entry->progress < quest->CompleteProgress) return;
    if (quest->CoinsReward > 0) Models().coinsModel->AddCoins(quest->CoinsReward);
    if (quest->ExperienceReward > 0) Models().levelingModel->AddExperience(quest->ExperienceReward);
    // The temporary carries only the id, which is all that RemoveActiveQuest compares.
    Quests().RemoveActiveQuest(QuestSaveData{questID});
}

bool QuestsController::CanCompleteByVideo(const std::string& questID) {
    const QuestSaveData* entry = Quests().GetActiveQuestSaveData(questID);
    const QuestData* quest = Quests().GetQuestData(questID);
    return entry && quest && entry->progress < quest->CompleteProgress && !Quests().CompleteVideoUsed() &&
           Models().purchasesModel->IsCanMakePurchase(PurchaseId::CompleteQuestVideo);
}

void QuestsController::CompleteByVideo(const std::string& questID) {
    // Checked here too, so that a call made without asking CanCompleteByVideo first starts no
    // purchase.
    if (!CanCompleteByVideo(questID)) return;
    // A video that ends after a renewal belongs to a set that is gone, even if the new one draws the same quest.
    const std::int64_t period = Quests().ResetQuestsDateTime().Ticks();
    Models().purchasesModel->MakePurchase(
        PurchaseId::CompleteQuestVideo, [questID, period](bool success, const std::optional<PurchaseReward>&) {
            // The model is tested before Quests() dereferences it. The renewal moment serves as
            // the identity of the set: Renew stores a new one, and a callback holding the old one
            // does nothing.
            if (!success || !Models().questsModel || Quests().ResetQuestsDateTime().Ticks() != period) return;
            // Looked up again, as the entry may have moved or been collected while the video ran.
            const QuestSaveData* entry = Quests().GetActiveQuestSaveData(questID);
            const QuestData* quest = Quests().GetQuestData(questID);
            if (!entry || !quest || Quests().CompleteVideoUsed()) return;
            // Adds only what is missing: at 3 of 10 it adds 7. Going through the model's normal
            // progress call raises the completion event as ordinary play would.
            Quests().AddActiveQuestProgress(questID, quest->CompleteProgress - entry->progress);
            Quests().SetCompleteVideoUsed(true);
        });
}

const QuestLevelPoolData* QuestsController::PoolForLevel(int level) {
    const auto& pools = Quests().LevelPoolsList();
    // Relies on ascending levels. With pools at 1, 5 and 10, level 7 takes the pool of 5, level 12
    // the last one, and level 0 none. Of two pools with the same level the later wins, because the
    // earlier one's range is empty.
    for (std::size_t index = 0; index < pools.size(); ++index)
        if (level >= pools[index].level && (index + 1 == pools.size() || level < pools[index + 1].level))
            return &pools[index];
    return nullptr;
}

void QuestsController::Enabled() {
    // Kept apart from the tutorial subscription, which is cleared as soon as the tutorial ends
    // while this one must last until Disabled.
    listening.Add(Quests().OnActiveQuestCompleted, this, &ShowQuestCompleteFeedback);
    if (Models().TutorialModel->IsTutorialComplete()) {
        initializing = StartRoutine(Initialize());
        return;
    }
    tutorial.Add(Models().TutorialModel->OnIsTutorialCompleteChanged, this,
                 &QuestsController::StartOnceTheTutorialIsOver);
}

void QuestsController::Disabled() {
    DiscardConditions();
    listening.Clear();
    tutorial.Clear();
    initializing.Stop();
    renewalWait.Stop();
}

void QuestsController::StartOnceTheTutorialIsOver() {
    if (!Models().TutorialModel->IsTutorialComplete()) return;
    // Cleared before starting, so that a further change of the tutorial's state cannot start a
    // second Initialize.
    tutorial.Clear();
    initializing = StartRoutine(Initialize());
}

Routine QuestsController::Initialize() {
    co_await NextFrame();
    const LocalTime now = LocalClock::Now();
    if (now > Quests().ResetQuestsDateTime()) {
        // Renew replaces the list, builds the conditions and starts the next wait itself, so the
        // steps below are only for a set that is still current.
        Renew();
        co_return;
    }
    DropUnknownQuests();
    BuildConditions();
    renewalWait = StartRoutine(WaitForRenewal(now.SecondsUntil(Quests().ResetQuestsDateTime())));
}

Routine QuestsController::WaitForRenewal(double seconds) {
    co_await RealSeconds(seconds);
    Renew();
}

void QuestsController::Renew() {
    QuestsModel& quests = Quests();
    // Finished and not taken: paid without a word, rewards of nothing included.
    // A copy, since the experience paid may count for a quest of the set.
    const std::vector<QuestSaveData> finished = quests.ActiveQuestSaveDatas();
    for (const QuestSaveData& entry : finished) {
        const QuestData* quest = quests.GetQuestData(entry.questID);
        if (entry.rewardTaken || !quest || entry.progress < quest->CompleteProgress) continue;
        Models().coinsModel->AddCoins(quest->CoinsReward);
        Models().levelingModel->AddExperience(quest->ExperienceReward);
    }
    quests.ClearActiveQuestList();

    // The level is read after the rewards are paid, so that experience just paid can count towards
    // the choice. Without a pool the set stays empty, but the next renewal is still scheduled.
    if (const QuestLevelPoolData* pool = PoolForLevel(Models().levelingModel->PlayerLevel())) {
        std::vector<const QuestData*> left;
        left.reserve(pool->quests.size());
        for (const QuestData& quest : pool->quests) left.push_back(&quest);
        // A pool smaller than the set gives what it has.
        for (int drawn = 0; drawn < quests.MaxQuestsCount() && !left.empty(); ++drawn) {
            // Draws without repeats by picking among those left and erasing the pick. A pool of 6
            // with a maximum of 4 picks among 6, 5, 4 and 3, leaving 2 unused.
            const auto index = static_cast<std::ptrdiff_t>(Random().Index(left.size()));
            quests.AddActiveQuest(QuestSaveData{.questID = left[static_cast<std::size_t>(index)]->Id});
            left.erase(left.begin() + index);
        }
    }
    BuildConditions();

    // Must precede the new wait, whose length is computed from the stored moment.
    quests.SetResetQuestsDateTime(NextRenewal());
    quests.SetQuestsWatchedByPlayer(false);
    quests.SetCompleteVideoUsed(false);
    renewalWait.Stop();
    renewalWait = StartRoutine(WaitForRenewal(LocalClock::Now().SecondsUntil(quests.ResetQuestsDateTime())));
}

void QuestsController::BuildConditions() {
    DiscardConditions();
    for (const QuestSaveData& entry : Quests().ActiveQuestSaveDatas()) {
        const QuestData* quest = Quests().GetQuestData(entry.questID);
        std::shared_ptr<IQuestCondition> condition =
            quest ? factory.GetQuestCondition(&quest->QuestConditionData) : nullptr;
        // A quest without data or without a condition stays in the set but is not counted.
        if (!condition) continue;
        // The id is captured by value because the entry lives in a vector that later additions and
        // removals change.
        condition->OnAddProgress.Add(
            this, [id = entry.questID](int amount) { Models().questsModel->AddActiveQuestProgress(id, amount); });
        activeQuestConditions.push_back(std::move(condition));
    }
}

void QuestsController::DiscardConditions() {
    // Muted before release, since a shared_ptr held elsewhere could keep a condition alive beyond
    // this list.
    for (const auto& condition : activeQuestConditions) condition->Mute();
    activeQuestConditions.clear();
}

// A saved id that the pools no longer hold could never be counted, shown or paid.
void QuestsController::DropUnknownQuests() {
    QuestsModel& quests = Quests();
    // Ids are gathered first because RemoveActiveQuest erases from the very vector being walked.
    std::vector<std::string> unknown;
    for (const QuestSaveData& entry : quests.ActiveQuestSaveDatas())
        if (!quests.GetQuestData(entry.questID)) unknown.push_back(entry.questID);
    for (const std::string& id : unknown) quests.RemoveActiveQuest(QuestSaveData{id});
}

} // namespace Tolvan
