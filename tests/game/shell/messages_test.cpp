/*
 * Sends lines to the message feed and questions to the popup, then reads the labels and the trace
 * of which answers were called. Ask shows a popup with a callback for each answer, and Noting
 * supplies callbacks that leave a word in the trace, so an unwanted call shows up as an extra
 * word.
 */
#include "engine/ui/button.h"
#include "game/framework/models_holder.h"
#include "game/shell/messages/message_feed.h"
#include "game/shell/messages/question_popup.h"
#include "support/screen_test.h"

namespace Tolvan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MessagesTest : public GameTest {
protected:
    static QuestionPopupView& Ask(std::string text, std::function<void()> yes, std::function<void()> no = {}) {
        const QuestionPopupViewControllerData question{{}, std::move(text), "Yes", "No", std::move(yes), std::move(no)};
        return Views().Show<QuestionPopupView>(ViewConfigID::QuestionPopup, nullptr, question);
    }
};

TEST_F(MessagesTest, TheFeedReusesItsOldestLineMovesTheRestUpAndFadesOut) {
    const auto& feed = ShownView<MessageView>(ViewConfigID::Message);
    const auto& lines = feed.textMessages;
    for (const char* text : {"1", "2", "3", "4"}) Models().messageViewModel->ShowMessage(text, MessageColor::Red);
    RunSeconds(0.2);
    Models().messageViewModel->ShowMessage("5", MessageColor{7});
    EXPECT_EQ(lines[0]->GetColor(), WithAlpha(feed.whiteColor, 0));
    RunSeconds(0.5);

    Lines seen;
    for (const Ref<Label>& line : lines)
        seen.push_back(fmt::format("{} at {}", line->Text(), line->GetElement().AnchoredPosition().y));
    // Lines stand 50 apart with the newest at 0, so "4" has moved up to 50 and "2" to 150.
    EXPECT_THAT(seen, ElementsAre("5 at 0", "2 at 150", "3 at 100", "4 at 50"));
    EXPECT_EQ(lines[1]->GetColor(), feed.redColor);

    RunSeconds(3.5);
    // Four seconds after "5" was shown it is half faded, and half a second later it is gone.
    EXPECT_NEAR(lines[0]->Alpha(), 0.5f, 1e-3f);
    RunSeconds(0.5);
    EXPECT_EQ(lines[0]->Alpha(), 0);
}

TEST_F(MessagesTest, AQuestionCallsBackOnlyWithTheAnswerThatWasTapped) {
    Tap(*Ask("Sure?", Noting("yes"), Noting("no")).noButtonText);
    Views().Hide(Ask("Sure?", Noting("unanswered"), Noting("unanswered")));
    // No callback was given for this answer, so the popup has to check before it calls and still
    // close.
    Tap(*Ask("Sure?", {}).yesButtonText);
    Tap(*Ask("Sure?", Noting("yes")).yesButtonText);
    EXPECT_THAT(TakeTrace(), ElementsAre("no", "yes"));
    EXPECT_FALSE(Views().IsShow(ViewConfigID::QuestionPopup));
}

TEST_F(MessagesTest, AnAnswerMayCloseThePopupAndAskAgain) {
    // The popup is hidden from inside its own callback. If it closed itself once more after the
    // callback returned, it could take the new question with it.
    const auto askAgain = [] {
        Views().Hide(ShownView<QuestionPopupView>(ViewConfigID::QuestionPopup));
        Ask("Really?", Noting("really"));
    };
    Tap(*Ask("Sure?", askAgain).yesButtonText);
    EXPECT_EQ(ShownView<QuestionPopupView>(ViewConfigID::QuestionPopup).questionText->Text(), "Really?");
    EXPECT_THAT(TakeTrace(), IsEmpty());
}

} // namespace
} // namespace Tolvan
