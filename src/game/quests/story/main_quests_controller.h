// Runs the story once the tutorial is over: every open quest of the active chapter counts on its current step, a step
// that reaches its goal gives way to the next, and a taken chapter reward moves on to the next chapter. The quests
// screen collects the rewards through it.
#pragma once

#include "engine/core/listener.h"
#include "game/framework/controllers/controller_base.h"
#include "game/quests/conditions/quest_condition_factory.h"

#include <map>

namespace Tolvan {

struct MainQuestData;

class MainQuestsController final : public ControllerBase {
public:
    // Each only when it is due; the screen offers nothing else.
    static void TakeQuestReward(const MainQuestData& quest);
    static void TakeChapterReward();

private:
    void Enabled() override;
    void Disabled() override;

    void StartOnceTheTutorialIsOver();
    Routine Initialize();
    void ActivateChapterQuests();
    void ActivateQuestCondition(const MainQuestData& quest);
    void DiscardQuestCondition(int questID);
    void OnStepProgressChanged(int questID, int progress);
    void CheckChapterCompletion();

    QuestConditionFactory factory;
    std::map<int, std::shared_ptr<IQuestCondition>> activeStepConditions;
    Subscriptions tutorial;
    Subscriptions story;
};

} // namespace Tolvan
