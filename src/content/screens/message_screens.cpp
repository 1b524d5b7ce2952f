/*
 * Builds the message feed, the question popup and the loading screen. Each function adds the view
 * to the root, lays out its pieces and hands the view the labels or images that it will change.
 * Texts that are known only at run time begin empty.
 */
#include "content/screens/message_screens.h"

#include "content/screens/control_pieces.h"
#include "game/shell/messages/message_feed.h"
#include "game/shell/messages/question_popup.h"
#include "game/shell/widgets/info_labels.h"
#include "game/shell/widgets/looping_animations.h"
#include "game/world/scenes/scene_loading_view.h"

namespace Tolvan {

void BuildMessageView(Element& root) {
    constexpr int lineCount = 4;
    auto& view = root.Add<MessageView>();
    view.whiteColor = Theme::ink;
    view.greenColor = Theme::good;
    view.redColor = Theme::bad;

    const Element& feed = AddArea(root, "Feed", Theme::Hud::feed);
    for (int i = 0; i < lineCount; ++i) {
        Label& line = AddLabel(feed, {}, Theme::heading.Outlined());
        // All four lines are pinned to the same place and overlap until they are moved. The view's
        // own step between messages serves as their height, so the two sizes stay in agreement.
        line.GetElement().Pin(Spot::bottom, {Theme::Hud::feed.size.x, view.messagePositionStep.y});
        view.textMessages.emplace_back(line);
    }
}

void BuildQuestionPopupView(Element& root) {
    auto& view = root.Add<QuestionPopupView>();
    const Element& popup = AddPopup(root);
    AddIcon(popup, Sprite::Icon("question"), 96, Theme::accent);
    view.questionText = AddLabel(popup, {}, Theme::heading);

    const Element& answers = AddRow(popup, Spot::center, 2 * Theme::step);
    // Takes the handler as a pointer to a member, so both answers are built by the same steps and
    // differ only in emphasis and handler.
    const auto addAnswer = [&](Emphasis emphasis, auto click) {
        const ButtonView& answer = AddButton(answers, {}, emphasis);
        // Both answers get the same share of the row, and each label then grows inside its button.
        Grow(ElementOf(answer));
        Grow(answer.text->GetElement());
        answer.button->OnClick.Wire(view, click);
        return answer.text;
    };
    // The order of these calls is the order in the row: No stands before Yes.
    view.noButtonText = addAnswer(Emphasis::Plain, &QuestionPopupView::NoClick);
    view.yesButtonText = addAnswer(Emphasis::Main, &QuestionPopupView::YesClick);
}

void BuildSceneLoadingView(Element& root) {
    root.takesTouches = true;
    root.Add<Image>(PanelStyle{.top = Rgb(0x1f4a5e), .bottom = Theme::night});

    // The height of 0 is only a start, since a column fits its content.
    const Element& column = AddColumn(root, Spot::center, 1.5f * Theme::step).Pin(Spot::center, {760, 0});
    const Element& emblem = AddBox(column, "Emblem", Vec2{560});
    emblem.Add<Image>(Sprite::Picture("loading_island"));
    Label& waiting = AddLabel(column, UiText("Key_Loading"), Theme::heading);
    auto& pulse = waiting.GetElement().Add<ColorAnimation>();
    pulse.text = waiting;
    pulse.color1 = Theme::ink;
    pulse.color2 = Theme::mutedInk;
    pulse.duration = 0.8f;

    const Element& track = AddBox(column, "Progress", {760, 36});
    track.Add<Image>(Theme::Rounded(Theme::well));
    // An inset of 6 on every side leaves 748 by 24 of the track for the fill.
    root.Add<SceneLoadingView>().fillImage = AddPanel(track, Theme::Rounded(Theme::tinted), Theme::accent, 6);

    Label& version = AddLabel(root, {}, Theme::caption.Aligned(Spot::bottomRight));
    version.GetElement().Stretch(Theme::Hud::margin).Add<ShowVersion>().text = version;
}

} // namespace Tolvan
