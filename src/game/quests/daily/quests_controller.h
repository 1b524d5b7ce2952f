// Runs the daily quests once the tutorial is over: counts each active quest through its condition, renews the set at
// 03:00 every day, paying what was finished and not taken, and answers the quests screen's reward and video buttons.
#pragma once

#include "engine/core/listener.h"
#include "game/framework/controllers/controller_base.h"
#include "game/quests/conditions/quest_condition_factory.h"

namespace Tolvan {

class QuestsController final : public ControllerBase {
public:
    static constexpr double renewalHour = 3;

    // Only for a quest that has reached its goal.
    static void TakeReward(const std::string& questID);
    // Only while the day's video is unused and the quest is short of its goal.
    static bool CanCompleteByVideo(const std::string& questID);
    static void CompleteByVideo(const std::string& questID);

    // The pool for that level, or none.
    static const struct QuestLevelPoolData* PoolForLevel(int level);

private:
    void Enabled() override;
    void Disabled() override;

    void StartOnceTheTutorialIsOver();
    Routine Initialize();
    Routine WaitForRenewal(double seconds);
    void Renew();
    void BuildConditions();
    void DiscardConditions();
    static void DropUnknownQuests();

    QuestConditionFactory factory;
    std::vector<std::shared_ptr<IQuestCondition>> activeQuestConditions;
    Subscriptions listening;
    Subscriptions tutorial;
    RoutineHandle initializing;
    RoutineHandle renewalWait;
};

} // namespace Tolvan
