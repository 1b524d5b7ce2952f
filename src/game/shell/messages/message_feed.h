// The feed of short coloured lines, which fade in, move up as newer ones come, and fade out.
#pragma once

#include "engine/ui/label.h"
#include "game/framework/controllers/view_owning_controller.h"
#include "kits/tween/tween.h"

namespace Tolvan {

// Green for gains and completions, red for refusals.
enum class MessageColor : std::int32_t { White = 0, Green = 1, Red = 2 };

class MessageViewModel final : public Component {
public:
    // While no feed is shown, the message is lost.
    void ShowMessage(std::string_view text, MessageColor color) const { OnShowMessage.Raise(text, color); }

    Event<std::string_view, MessageColor> OnShowMessage;
};

class MessageView final : public ViewBase {
public:
    std::vector<Ref<Label>> textMessages;
    Color whiteColor = Colors::white;
    Color greenColor = Colors::white;
    Color redColor = Colors::white;
    float messageFadeTime = 1;
    float messageDuration = 3;
    float messageMoveTime = 0.5f;
    Vec2 startMessagePosition{0, 0};
    Vec2 messagePositionStep{0, 50};

    // Takes the oldest line, even if that can still be read.
    void ShowMessage(std::string_view text, MessageColor color);

private:
    struct Line {
        Ref<Label> label;
        TweenHandle fade;
        TweenHandle move;
    };

    void Created() override;

    // Oldest first.
    std::vector<Line> messagesQueue;
};

class MessageViewController final : public ViewControllerBase<MessageView> {
    void Show() override;
    void Hide() override {}
};

class ActivateMessageViewController final : public ViewOwningController<ViewConfigID::Message> {};

} // namespace Tolvan
