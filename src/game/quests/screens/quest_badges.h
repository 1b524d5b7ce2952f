// The badges that mark where something new or collectable waits among the quests: on the HUD's button, on the two
// tabs of the window and on each chapter's tab.
#pragma once

#include "engine/core/listener.h"
#include "engine/core/node.h"

namespace Tolvan {

struct ChapterData;

class QuestBadge : public Component {
public:
    Ref<Node> notificationObject;

protected:
    void Disabled() override { subscriptions.Clear(); }
    void Show(bool shown) const {
        if (notificationObject) notificationObject->SetActive(shown);
    }

    Subscriptions subscriptions;
};

class QuestsNotificationActivator final : public QuestBadge, public Cloneable {
    void Enabled() override;
    void Refresh() const;
};

class DailyQuestsNotificationActivator final : public QuestBadge, public Cloneable {
    void Enabled() override;
    void Refresh() const;
};

class MainQuestsNotificationActivator final : public QuestBadge, public Cloneable {
    void Enabled() override;
    void Refresh() const;
};

class ChapterNotificationActivator final : public QuestBadge, public Cloneable {
public:
    void Init(const ChapterData& chapter);

private:
    void Enabled() override;
    void Refresh() const;

    const ChapterData* chapterData = nullptr;
    bool isInitialized = false;
};

// What each badge asks.
bool AnyDailyQuestToCollect();
bool StoryChapterToCollect();

} // namespace Tolvan
