// A popup that asks a question, and calls back with the answer. Closed in any other way, it gives none.
#pragma once

#include "engine/ui/label.h"
#include "game/framework/views/view_controller.h"

namespace Tolvan {

struct QuestionPopupViewControllerData : IDataViewController {
    std::string questionText;
    std::string yesButtonText;
    std::string noButtonText;
    // Either may be none.
    std::function<void()> yesClickCallback;
    std::function<void()> noClickCallback;
};

class QuestionPopupView final : public ViewBase {
public:
    Ref<Label> questionText;
    Ref<Label> yesButtonText;
    Ref<Label> noButtonText;

    void YesClick() const { OnYesClick.Raise(); }
    void NoClick() const { OnNoClick.Raise(); }

    Event<> OnYesClick;
    Event<> OnNoClick;
};

class QuestionPopupViewController final
    : public ViewControllerBase<QuestionPopupView, QuestionPopupViewControllerData> {
    void Show() override;
    void Hide() override { ++timesHidden; }

    void Answer(const std::function<void()>& callback);

    int timesHidden = 0;
};

} // namespace Tolvan
