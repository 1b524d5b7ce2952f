#include "game/shell/messages/question_popup.h"

#include "game/framework/views/views_system.h"

namespace Tolvan {

void QuestionPopupViewController::Show() {
    const QuestionPopupViewControllerData question = Data();
    View().questionText->SetText(question.questionText);
    View().yesButtonText->SetText(question.yesButtonText);
    View().noButtonText->SetText(question.noButtonText);
    subscriptions.Add(View().OnYesClick, this, [this] { Answer(Data().yesClickCallback); });
    subscriptions.Add(View().OnNoClick, this, [this] { Answer(Data().noClickCallback); });
}

void QuestionPopupViewController::Answer(const std::function<void()>& callback) {
    const int before = timesHidden;
    if (callback) callback();
    // The callback may have closed this popup and asked another question in the same view.
    if (timesHidden == before) Views().Hide(View());
}

} // namespace Tolvan
