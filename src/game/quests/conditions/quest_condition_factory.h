// Makes the live condition of a condition record.
#pragma once

#include "game/quests/conditions/quest_condition.h"

namespace Tolvan {

class QuestConditionFactory {
public:
    // None for no record, or a record that names no condition.
    std::shared_ptr<IQuestCondition> GetQuestCondition(const IQuestConditionData* data) const;
};

} // namespace Tolvan
