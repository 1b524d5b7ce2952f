// A live quest condition: it hears one kind of game event and reports progress, knowing nothing of goals. The quest
// controllers own conditions through shared pointers and discard them by muting them first; a condition may be
// discarded from inside its own report, so a report keeps its condition alive until it returns.
#pragma once

#include "engine/core/event.h"
#include "engine/core/listener.h"
#include "game/quests/conditions/quest_condition_data.h"

#include <memory>

namespace Tolvan {

class IQuestCondition : public Object, public std::enable_shared_from_this<IQuestCondition> {
public:
    // n to add to the progress.
    Event<int> OnAddProgress;
    // The progress is now n.
    Event<int> OnSetProgress;

    // Clears both callbacks: the condition reports nothing from then on.
    void Mute() {
        OnAddProgress.RemoveAll();
        OnSetProgress.RemoveAll();
    }

protected:
    IQuestCondition() = default;

    void AddProgress(int amount) {
        const auto keptForTheReport = shared_from_this();
        OnAddProgress.Raise(amount);
    }

    void SetProgress(int value) {
        const auto keptForTheReport = shared_from_this();
        OnSetProgress.Raise(value);
    }

    // The sources, which the condition leaves when it goes.
    Subscriptions sources;
};

template <class T>
class QuestCondition : public IQuestCondition {
public:
    using Data = T;

    explicit QuestCondition(T data) : ConditionData(std::move(data)) {}

    const T ConditionData;
};

// Items are told apart by their definitions' ids.
bool SameItem(const ItemDefinition* a, const ItemDefinition* b);

} // namespace Tolvan
