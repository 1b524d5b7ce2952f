/*
 * Shows messages on a fixed set of labels used in rotation. Each message takes the label at the
 * front of the queue, restarts it at the start position and moves the others one step further
 * along.
 */
#include "game/shell/messages/message_feed.h"

#include "game/framework/models_holder.h"
#include "kits/tween/ui_properties.h"

#include <algorithm>

namespace Tolvan {

void MessageView::Created() {
    for (const Ref<Label>& label : textMessages) messagesQueue.push_back({label});
}

void MessageView::ShowMessage(std::string_view text, MessageColor color) {
    // With lines A, B and C the order becomes B, C, A, and A carries the new text. There must be
    // at least one line.
    std::ranges::rotate(messagesQueue, messagesQueue.begin() + 1);
    Line& newest = messagesQueue.back();
    Label& label = *newest.label;
    label.SetColor(color == MessageColor::Red ? redColor : color == MessageColor::Green ? greenColor : whiteColor);
    label.SetText(text);
    label.SetAlpha(0);
    newest.fade = StartTween(*this)
                      .To(label, visualAlpha, 1, messageMoveTime, Ease::Linear)
                      .Wait(messageDuration)
                      .To(label, visualAlpha, 0, messageFadeTime, Ease::Linear);

    // A move still running would pull the label away from the start position set next.
    newest.move.Stop();
    label.GetElement().SetAnchoredPosition(startMessagePosition);
    for (std::size_t steps = 1; steps < messagesQueue.size(); ++steps) {
        // With the default step of 50, the line before the newest goes to 50 and the one before
        // that to 100.
        Line& line = messagesQueue[messagesQueue.size() - 1 - steps];
        const Vec2 place = startMessagePosition + static_cast<float>(steps) * messagePositionStep;
        line.move =
            StartTween(*this).To(line.label->GetElement(), elementPosition, place, messageMoveTime, Ease::Linear);
    }
}

void MessageViewController::Show() {
    subscriptions.Add(Models().messageViewModel->OnShowMessage, &View(), &MessageView::ShowMessage);
}

} // namespace Tolvan
