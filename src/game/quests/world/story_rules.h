// Small rules over where the story stands, which scene objects combine to decide whether they show.
#pragma once

#include <memory>
#include <vector>

namespace Tolvan {

class MainQuestsModel;

class ICondition {
public:
    virtual ~ICondition() = default;
    virtual bool CheckCondition(const MainQuestsModel& model) const = 0;
};

// The quest runs now: it belongs to the active chapter and is not complete.
struct ActiveQuestCondition final : ICondition {
    int questId = 0;

    bool CheckCondition(const MainQuestsModel& model) const override;
};

// A quest of a chapter already passed counts as complete even if its flag was never set.
struct CompleteQuestCondition final : ICondition {
    int questId = 0;
    bool isComplete = true;

    bool CheckCondition(const MainQuestsModel& model) const override;
};

struct CompleteQuestStepCondition final : ICondition {
    int questId = 0;
    int stepIndex = 0;
    bool isComplete = true;

    bool CheckCondition(const MainQuestsModel& model) const override;
};

struct ActiveQuestStepCondition final : ICondition {
    int questId = 0;
    int stepIndex = 0;
    bool isActive = true;

    bool CheckCondition(const MainQuestsModel& model) const override;
};

// The quest is the first of the active chapter, in chapter order, that is not complete.
struct FirstActiveQuestCondition final : ICondition {
    int questId = 0;

    bool CheckCondition(const MainQuestsModel& model) const override;
};

// All of its rules at once, checked in order; none at all is true.
struct MainQuestCondition {
    std::vector<std::shared_ptr<const ICondition>> conditoins;

    bool CheckCondition(const MainQuestsModel& model) const;
};

} // namespace Tolvan
