// The hint bubble: a text on a dark panel, perhaps over a dimmed screen, with a hand that points at an element or shows
// a drag from one place to another. The element that a hint is about is lifted above the dimming, and the hand above
// that, so that both stay in sight and the element stays tappable.
#pragma once

#include "engine/core/routine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/framework/controllers/controller_base.h"
#include "game/framework/views/held_view.h"
#include "game/framework/views/view_controller.h"
#include "kits/tween/tween.h"

#include <cstdint>
#include <string>

namespace Tolvan {

struct TutorialMessagesViewData : IDataViewController {
    enum class MessageType : std::int32_t { Message = 0, PointerMessage = 1, DragMessage = 2 };

    MessageType type = MessageType::Message;
    std::string message;
    Vec2 messagePosition{0};
    Vec2 pointerPosition{0};
    Vec2 dragStartPosition{0};
    Vec2 dragEndPosition{0};
    bool showBackground = false;
    Ref<Element> highlightedElement;
};

class TutorialMessagesView final : public ViewBase {
public:
    Ref<Image> background;
    Ref<Label> textMessage;
    // The panel that carries the text; the text's place is its place. It fits its words, which stand in from its
    // edges by the padding, up to the largest size.
    Ref<Element> bubble;
    Vec2 largestBubble{0};
    Vec2 bubblePadding{0};
    // Each stands where it points, and holds its hand a little off, so that the hand never hides what it points at.
    Ref<Element> pointer;
    Ref<Element> pointerHand;
    Ref<Element> dragPointer;
    Ref<Element> dragHand;

    const Ref<Image>& Background() const { return background; }
    const Ref<Label>& TextMessage() const { return textMessage; }
    const Ref<Element>& Pointer() const { return pointer; }
    const Ref<Element>& DragPointer() const { return dragPointer; }
};

class TutorialMessagesViewController final : public ViewControllerBase<TutorialMessagesView, TutorialMessagesViewData> {
public:
    static constexpr float backgroundAlpha = 150.0f / 255.0f;
    static constexpr float backgroundFadeSeconds = 0.5f;

private:
    void Show() override;
    void Hide() override;

    Routine ShowWithDelay();
    void ShowText(const TutorialMessagesViewData& data) const;
    void FitBubble() const;
    void ShowPointer(const TutorialMessagesViewData& data);
    void ShowDrag(const TutorialMessagesViewData& data);
    void HighlightElement(const TutorialMessagesViewData& data);
    void HideAllElements();
    // A canvas of its own over the node, unless the node has one already, whose order is then left alone.
    Ref<Canvas> LiftAbove(Element& element, int lift) const;
    void AimHand(Element& hand, const Element* target, Vec2 tip);

    TweenHandle dragSequence;
    TweenHandle pointerBob;
    TweenHandle backgroundAnimation;
    Ref<Canvas> highlightCanvas;
    Ref<Canvas> pointerCanvas;
    Ref<Canvas> dragPointerCanvas;
    RoutineHandle showing;
    int canvasSortingOrder = 0;
};

// Turns the hub's requests into the one bubble that is shown: each request replaces the bubble before it.
class ActivateTutorialMessagesViewController final : public ControllerBase {
private:
    void Enabled() override;
    void Disabled() override { subscriptions.Clear(); }

    void OnShowMessage(const std::string& message, Vec2 messagePosition, LayerID layerID, bool showBackground,
                       Element* highlightedElement);
    void OnShowMessageWithPointer(const std::string& message, Vec2 messagePosition, Vec2 pointerPosition,
                                  LayerID layerID, bool showBackground, Element* highlightedElement);
    void OnShowDragMessage(const std::string& message, Vec2 messagePosition, Vec2 dragStartPosition,
                           Vec2 dragEndPosition, LayerID layerID, bool showBackground, Element* highlightedElement);
    void ShowView(TutorialMessagesViewData data, LayerID layerID);
    void HideView() { view.Hide(); }

    HeldView view;
    Subscriptions subscriptions;
};

} // namespace Tolvan
