// The one-line panel on the HUD that says what to do next: the story's current goal with its progress, a reward to
// collect, or a line of the tutorial. A tap on it leads where the goal is worked on.
#pragma once

#include "engine/ui/element.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/framework/controllers/view_owning_controller.h"
#include "kits/tween/tween.h"

namespace Tolvan {

class Inventory;
struct MainQuestData;

class QuestsMessagesModel final : public Component {
public:
    Sprite defaultQuestIcon;

    const Sprite& DefaultQuestIcon() const { return defaultQuestIcon; }

    // The text is in the player's language already.
    void ShowTutorialMessage(const std::string& text) const { OnShowTutorialMessage.Raise(text); }
    void ShowMainQuestMessage(const MainQuestData& quest) const { OnShowMainQuestMessage.Raise(quest); }
    void ShowChapterComplete() const { OnShowChapterComplete.Raise(); }
    void HideMessage() const { OnHideMessage.Raise(); }

    Event<const std::string&> OnShowTutorialMessage;
    Event<const MainQuestData&> OnShowMainQuestMessage;
    Event<> OnShowChapterComplete;
    Event<> OnHideMessage;
};

// Decides what the panel shows of the story, once the story has begun.
class QuestsMessagesController final : public ControllerBase {
    void Enabled() override;
    void Disabled() override { subscriptions.Clear(); }

    void InitializeOnceTheStoryStarts();
    void Initialize();
    static void Update();

    Subscriptions subscriptions;
};

class ActivateQuestsMessageViewController final : public ViewOwningController<ViewConfigID::QuestsMessages> {};

class QuestsMessagesView final : public ViewBase {
public:
    // What slides in.
    Ref<Element> panel;
    Ref<Image> icon;
    Ref<Image> progressFillImage;
    Ref<Label> textMessage;
    Ref<Node> notificationIcon;
    Vec2 hidePosition{0};
    Vec2 showPosition{0};
    float animationTime = 0.3f;
    Ease ease = Ease::OutCubic;
    Color normalTextColor = Colors::white;
    Color animationTextColor = Colors::white;
    float completeAnimationTime = 1;

    const Ref<Image>& Icon() const { return icon; }
    const Ref<Image>& ProgressFillImage() const { return progressFillImage; }
    const Ref<Label>& TextMessage() const { return textMessage; }
    const Ref<Node>& NotificationIcon() const { return notificationIcon; }

    void ShowMessage();
    void HideMessage();
    void PlayCompleteAnimation();
    void StopCompleteAnimation();

    void Click() const { OnClick.Raise(); }
    Event<> OnClick;

private:
    TweenHandle slide;
    TweenHandle textColor;
};

class QuestsMessagesViewController final : public ViewControllerBase<QuestsMessagesView> {
public:
    // None while it shows no quest.
    const MainQuestData* ShowingMainQuest() const { return showingMainQuest; }
    bool IsTutorialMessage() const { return isTutorialMessage; }

private:
    void Show() override;
    void Hide() override;

    void ShowTutorialLine(const std::string& text);
    void ShowQuest(const MainQuestData& quest);
    void ShowChapterLine();
    void OnStepProgress(int questID, int progress) const;
    void HidePanel();
    void Tap() const;

    const MainQuestData* showingMainQuest = nullptr;
    Ref<Inventory> playerInventory;
    bool isTutorialMessage = false;
};

} // namespace Tolvan
