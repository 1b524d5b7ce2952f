#include "content/tutorial/tutorial_screens.h"

#include "content/screens/pieces.h"
#include "game/tutorial/hints/tutorial_messages_view.h"

namespace Tolvan {
namespace {

constexpr Vec2 bubbleSize{900, 150};
constexpr Vec2 handSize{132, 132};
// The fingertip of the hand picture, which is the hand's pivot.
constexpr Vec2 fingertip{0.45f, 0.96f};

// A dark rounded panel over the world or a window, edged with the warm accent.
constexpr PanelStyle bubbleStyle{.radius = Theme::radius,
                                 .top = Rgb(0x1b3543, 0.94f),
                                 .bottom = Rgb(0x0b1822, 0.96f),
                                 .borderWidth = 4,
                                 .border = WithAlpha(Theme::accent, 0.9f),
                                 .shadowWidth = 28,
                                 .shadow = Rgb(0x02080d, 0.55f)};

struct Hand {
    Element& holder;
    Element& hand;
};

// Stands where it points; its hand is moved off that spot by the view controller. A hand that presses has a ring under
// its fingertip.
Hand AddHand(const Element& root, const std::string& name, bool presses) {
    Element& holder = root.AddChild(name).Pin(Spot::center, Vec2{0});
    if (presses)
        holder.AddChild("Press").Pin(Spot::center, Vec2{64}).Add<Image>(Theme::Ring(6), WithAlpha(Theme::accent, 0.8f));
    Element& hand = holder.AddChild("Hand").Pin(Spot::center, handSize);
    hand.pivot = fingertip;
    hand.Add<Image>(Sprite::Icon("hand_point"), Theme::accent);
    return {holder, hand};
}

} // namespace

void BuildTutorialMessagesView(Element& root) {
    auto& view = root.Add<TutorialMessagesView>();

    // Only a shade: what lies under it stays in reach of the fingers.
    Element& background = root.AddChild("Background");
    view.background = background.Add<Image>(PanelStyle{}, Theme::night);

    Element& bubble = AddBox(root, "Bubble", bubbleSize);
    bubble.Add<Image>(bubbleStyle);
    const Insets padding{2 * Theme::step, Theme::step};
    const Element& text = bubble.AddChild("Text").Stretch(padding);
    view.textMessage = AddLabel(text, {}, Theme::strong);
    view.bubble = bubble;
    view.largestBubble = bubbleSize;
    view.bubblePadding = padding.low + padding.high;

    const Hand pointer = AddHand(root, "Pointer", false);
    view.pointer = pointer.holder;
    view.pointerHand = pointer.hand;
    const Hand drag = AddHand(root, "DragPointer", true);
    view.dragPointer = drag.holder;
    view.dragHand = drag.hand;
}

} // namespace Tolvan
