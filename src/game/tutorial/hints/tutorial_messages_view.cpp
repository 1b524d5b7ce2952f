/*
 * Turns each hint request into one bubble, with an optional dimmed background, hand and lifted
 * element. The activating controller packs the hub's events into view data, hides the previous
 * hint and shows the view in the requested layer's container. The view's controller then clears
 * everything, starts the fade and, a frame later, places the hand before the text, because the
 * text has to avoid the hand. Sorting orders stack upwards from the layer's canvas: highlighted
 * element at +1, hand at +2. Hide undoes all of it, including the canvases added to elements
 * outside the view.
 */
#include "game/tutorial/hints/tutorial_messages_view.h"

#include "game/framework/models_holder.h"
#include "game/framework/views/views_system.h"
#include "game/tutorial/hints/tutorial_messages_model.h"

#include <algorithm>
#include <vector>

namespace Tolvan {
namespace {

using MessageType = TutorialMessagesViewData::MessageType;

// Between the hand's tip and what it points at.
constexpr float handGap = 6;
constexpr float bobDistance = 18;
constexpr float bobSeconds = 0.45f;
// Around what the text must keep clear of.
constexpr float clearance = 24;

Rect Union(const Rect& a, const Rect& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

// The pivot is the share of the size that lies before the point. With point (10, 10), size (4, 2)
// and pivot (0.5, 0.5) the result runs from (8, 9) to (12, 11).
Rect Around(Vec2 point, Vec2 size, Vec2 pivot) {
    return {point - size * pivot, point + size * (Vec2{1} - pivot)};
}

// The element's rectangle in the coordinates of the view, measured from its middle.
Rect RectIn(const Element& view, const Element& element) {
    const Rect screen = element.ScreenRect();
    const Vec2 a = view.ToLocal(screen.min);
    const Vec2 b = view.ToLocal(screen.max);
    // Sorted again after the conversion, so min stays the smaller corner even if an axis changes
    // direction between the two spaces.
    return {glm::min(a, b), glm::max(a, b)};
}

// Where a hint about an element would rather stand: above a button, whose subject lies above it in our windows with
// the rest of that subject beside it; beside a slot or a tile, where there are only more of them.
enum class Near { Nothing, Above, Beside };

Near NearPlace(const Rect& element) {
    const Vec2 size = element.Size();
    // A 200 by 60 element is wider than 90 and counts as a button; a 90 by 60 one is not and
    // counts as a slot.
    return size.x > size.y * 1.5f ? Near::Above : Near::Beside;
}

// The first of a few places where the text keeps clear of the rectangle: the one near it that the hint would rather
// have, the wanted place, beside the rectangle, the other half of the screen, the top, the bottom, then the sides.
Vec2 ClearPlace(Vec2 wanted, Vec2 size, const Rect& keepOut, Vec2 room, Near near) {
    // How far the bubble's centre may move from the middle of the view. A 300 by 100 bubble in a
    // room of 1000 by 600 gets 326 across and 226 up. The floor of zero keeps the clamp's limits
    // in order when the bubble is larger than the room.
    const Vec2 reach = glm::max(room * 0.5f - size * 0.5f - Vec2{clearance}, Vec2{0});
    // Leaves a gap of 48 between bubble and rectangle, twice what the overlap test asks for, so an
    // unclamped place beside it passes.
    const float beside = size.x * 0.5f + 2 * clearance;
    // Lines the bubble's top edge up with the rectangle's top edge.
    const float alongTop = keepOut.max.y - size.y * 0.5f;
    std::vector<Vec2> candidates;
    if (near == Near::Above)
        candidates.emplace_back(keepOut.max.x - size.x * 0.5f, keepOut.max.y + size.y * 0.5f + 2 * clearance);
    if (near == Near::Beside)
        candidates.insert(candidates.end(), {{keepOut.max.x + beside, alongTop}, {keepOut.min.x - beside, alongTop}});
    candidates.insert(candidates.end(), {wanted,
                                         {keepOut.max.x + beside, wanted.y},
                                         {keepOut.min.x - beside, wanted.y},
                                         {wanted.x, -wanted.y},
                                         {0, reach.y},
                                         {0, -reach.y},
                                         {-reach.x, 0},
                                         {reach.x, 0}});
    // Each place is pulled into view first and tested afterwards, so one that only fits by sliding
    // over the subject is refused. With the bubble above and a rectangle from x 200 to 300, the
    // right side wants 498, is held at 326 and would span 176 to 476, which overlaps. The left
    // side gives 2 and spans -148 to 152, short of the grown edge at 176, so it is taken.
    for (const Vec2 candidate : candidates)
        if (const Vec2 held = glm::clamp(candidate, -reach, reach);
            !Around(held, size, Spot::center).Overlaps(keepOut.Grown(clearance)))
            return held;
    // Nothing is clear, so the text goes where the request wanted it, even over the subject and
    // without being held in view.
    return wanted;
}

} // namespace

void TutorialMessagesViewController::Show() {
    TutorialMessagesView& view = View();
    Element& root = ElementOf(view);
    // Stretches the root over its whole container, so root.Size() is the full room that ClearPlace
    // and AimHand reckon with.
    root.anchorMin = Vec2{0};
    root.anchorMax = Vec2{1};
    root.sizeOffset = Vec2{0};
    root.SetAnchoredPosition(Vec2{0});

    // The search starts at the parent, so it finds the canvas the view hangs under. Its order is
    // the base for LiftAbove, or 0 without one.
    const Canvas* canvas = view.GetNode().Parent()->FindAbove<Canvas>();
    canvasSortingOrder = canvas ? canvas->sortingOrder : 0;

    HideAllElements();
    showing = StartRoutine(ShowWithDelay());
}

Routine TutorialMessagesViewController::ShowWithDelay() {
    // A copy owned by the routine, so what is shown after the wait is what was asked for before
    // it.
    const TutorialMessagesViewData data = Data();
    TutorialMessagesView& view = View();
    if (data.showBackground) {
        backgroundAnimation.Stop();
        Image& background = *view.background;
        background.GetNode().SetActive(true);
        // Set to clear before the fade starts, because the tween reads its starting value from the
        // image.
        background.SetAlpha(0);
        backgroundAnimation = StartTween(*this)
                                  .To(
                                      background, [&background] { return background.Alpha(); },
                                      [&background](float alpha) { background.SetAlpha(alpha); }, backgroundAlpha,
                                      backgroundFadeSeconds, Ease::Linear)
                                  .InRealTime();
    }
    // The background is already fading in by now, but nothing has been measured or lifted. A Hide
    // during this frame stops the routine here.
    co_await NextFrame();
    switch (data.type) {
    case MessageType::Message: ShowText(data); break;
    case MessageType::PointerMessage: ShowPointer(data); break;
    case MessageType::DragMessage: ShowDrag(data); break;
    }
    HighlightElement(data);
}

void TutorialMessagesViewController::ShowText(const TutorialMessagesViewData& data) const {
    TutorialMessagesView& view = View();
    view.textMessage->SetText(data.message);
    // Has to follow SetText, since it measures the label, and come before the placing below, which
    // uses the bubble's new size.
    FitBubble();
    view.bubble->SetAnchoredPosition(data.messagePosition);
    // A hint whose words are on the quest panel is only a hand.
    view.bubble->GetNode().SetActive(!data.message.empty());
    if (data.message.empty()) return;

    // What the hint is about stays in sight: the text moves off it and off the hand.
    const Element& root = ElementOf(view);
    std::optional<Rect> keepOut;
    // Grows one rectangle around everything added, including the space between the parts. It stays
    // empty when there is nothing to avoid, and the bubble then keeps the requested position.
    const auto keepClearOf = [&keepOut](const Rect& rect) { keepOut = keepOut ? Union(*keepOut, rect) : rect; };
    Near near = Near::Nothing;
    if (data.highlightedElement) {
        const Rect element = RectIn(root, *data.highlightedElement);
        keepClearOf(element);
        near = NearPlace(element);
    }
    // Only a hand that is already switched on counts, which is why ShowPointer and ShowDrag set
    // theirs up before calling ShowText.
    for (const Ref<Element>& hand : {view.pointerHand, view.dragHand})
        if (hand->GetNode().IsActiveInTree()) keepClearOf(RectIn(root, *hand));
    // The box around both ends covers the whole path of the hand. A drag from (0, 0) to (200, 100)
    // keeps out (-0.5, -0.5) to (200.5, 100.5).
    if (data.type == MessageType::DragMessage)
        keepClearOf(Union(Around(data.dragStartPosition, Vec2{1}, Spot::center),
                          Around(data.dragEndPosition, Vec2{1}, Spot::center)));
    if (keepOut)
        view.bubble->SetAnchoredPosition(
            ClearPlace(data.messagePosition, view.bubble->sizeOffset, *keepOut, root.Size(), near));
}

// Sizes the bubble to its text. The label is measured unwrapped for the width, then measured again
// at the width it really gets for the height. With padding 40 and a largest width of 500, a text
// 200 wide gives a bubble of 241, while one of 600 is cut to 500 and wraps at 460.
void TutorialMessagesViewController::FitBubble() const {
    TutorialMessagesView& view = View();
    Element& bubble = *view.bubble;
    // Without a largest size the bubble keeps the size it has.
    if (view.largestBubble.x <= 0) return;
    const Vec2 padding = view.bubblePadding;
    const Label& text = *view.textMessage;
    // The extra unit leaves the label slightly more than its measured width, so rounding does not
    // wrap the last word.
    const float width = std::min(text.ContentSize(0, 0) + padding.x + 1, view.largestBubble.x);
    const float height = text.ContentSize(1, width - padding.x) + padding.y;
    bubble.sizeOffset = glm::min(Vec2{width, height}, view.largestBubble);
}

void TutorialMessagesViewController::ShowPointer(const TutorialMessagesViewData& data) {
    TutorialMessagesView& view = View();
    Element& pointer = *view.pointer;
    pointer.GetNode().SetActive(true);
    pointer.SetAnchoredPosition(data.pointerPosition);
    AimHand(*view.pointerHand, data.highlightedElement.Get(), data.pointerPosition);
    // Two above the layer, because HighlightElement lifts the target by one and would otherwise
    // cover the hand.
    if (data.highlightedElement) pointerCanvas = LiftAbove(pointer, 2);
    ShowText(data);
}

// The hand is placed relative to the pointer, which already stands at the tip, so both offsets are
// distances from there. Take a target reaching 30 either way from the tip, a hand 100 high and a
// view 600 high. At tip height 0 the hand rests at -36 and ends at -136, inside the lower edge of
// -300. At -250 it would end at -386, so it goes to +36 and is turned round.
void TutorialMessagesViewController::AimHand(Element& hand, const Element* target, Vec2 tip) {
    const Element& root = ElementOf(View());
    const float handHeight = hand.sizeOffset.y;
    // Below what it points at, pointing up; above it, pointing down, where there is no room below.
    float below = -40;
    float above = 40;
    if (target) {
        const Rect rect = RectIn(root, *target);
        below = rect.min.y - tip.y - handGap;
        above = rect.max.y - tip.y + handGap;
    }
    const bool fitsBelow = tip.y + below - handHeight > -root.Size().y * 0.5f;
    const Vec2 rest{0, fitsBelow ? below : above};
    hand.SetAnchoredPosition(rest);
    hand.GetNode().SetLocalRotation(FromEuler({0, 0, fitsBelow ? 0.0f : 180.0f}));

    // Bobs away from the target and back to rest, so the hand does not run into what it points at.
    const Vec2 away{0, fitsBelow ? -bobDistance : bobDistance};
    pointerBob = StartTween(*this)
                     .To(
                         hand, [&hand] { return hand.AnchoredPosition(); },
                         [&hand](Vec2 at) { hand.SetAnchoredPosition(at); }, rest + away, bobSeconds, Ease::InOutSine)
                     .Loop(LoopType::Yoyo)
                     .InRealTime();
}

void TutorialMessagesViewController::ShowDrag(const TutorialMessagesViewData& data) {
    TutorialMessagesView& view = View();
    Element& drag = *view.dragPointer;
    Node& node = drag.GetNode();
    node.SetActive(true);
    drag.SetAnchoredPosition(data.dragStartPosition);
    if (data.highlightedElement) dragPointerCanvas = LiftAbove(drag, 2);
    node.SetLocalScale(Vec3{1});
    dragSequence.Stop();

    const auto get = [&drag] { return drag.AnchoredPosition(); };
    const auto set = [&drag](Vec2 at) { drag.SetAnchoredPosition(at); };
    // One round lasts 2.9 seconds: jump to the start, pause, shrink to 0.85 as if pressing, slide
    // for one second, grow back and pause. The jump has no length and puts the hand back at the
    // start of every round.
    dragSequence = StartTween(*this)
                       .To(drag, get, set, data.dragStartPosition, 0)
                       .Wait(0.5f)
                       .To(node, localScale, Vec3{0.85f}, 0.3f, Ease::Linear)
                       .Wait(0.3f)
                       .To(drag, get, set, data.dragEndPosition, 1.0f, Ease::Linear)
                       .To(node, localScale, Vec3{1}, 0.3f)
                       .Wait(0.5f)
                       .Loop(LoopType::Restart)
                       .InRealTime();
    ShowText(data);
}

void TutorialMessagesViewController::HighlightElement(const TutorialMessagesViewData& data) {
    // A canvas takes touches for what it lifts, so the element answers a tap above the dimmed screen.
    if (data.highlightedElement) highlightCanvas = LiftAbove(*data.highlightedElement, 1);
}

Ref<Canvas> TutorialMessagesViewController::LiftAbove(Element& element, int lift) const {
    // An element with a canvas of its own keeps it and its order. The empty result also tells Hide
    // that there is nothing to destroy, so it removes only canvases added here.
    if (element.GetNode().Get<Canvas>()) return {};
    return element.GetNode().Add<Canvas>(canvasSortingOrder + lift);
}

// The tweens stop first, or they could still write to the elements being reset.
void TutorialMessagesViewController::Hide() {
    dragSequence.Stop();
    pointerBob.Stop();
    backgroundAnimation.Stop();
    TutorialMessagesView& view = View();
    // The drag may have been stopped in mid-press, at a scale of 0.85.
    view.dragPointer->GetNode().SetLocalScale(Vec3{1});
    // The highlighted element lives on outside this view, and would stay above its neighbours if
    // its canvas were left on.
    for (Ref<Canvas>* canvas : {&highlightCanvas, &pointerCanvas, &dragPointerCanvas}) {
        if (*canvas) (*canvas)->Destroy();
        *canvas = {};
    }
    HideAllElements();
    showing.Stop();
}

// Used by Show for a blank start, so that a text hint carries no hand from an earlier one, and by
// Hide to clear up.
void TutorialMessagesViewController::HideAllElements() {
    TutorialMessagesView& view = View();
    view.pointer->GetNode().SetActive(false);
    view.dragPointer->GetNode().SetActive(false);
    view.bubble->GetNode().SetActive(false);
    backgroundAnimation.Stop();
    view.background->GetNode().SetActive(false);
}

void ActivateTutorialMessagesViewController::Enabled() {
    TutorialMessagesModel& hub = *Models().tutorialMessagesModel;
    subscriptions.Add(hub.OnShowMessage, this, &ActivateTutorialMessagesViewController::OnShowMessage);
    subscriptions.Add(hub.OnShowMessageWithPointer, this,
                      &ActivateTutorialMessagesViewController::OnShowMessageWithPointer);
    subscriptions.Add(hub.OnShowDragMessage, this, &ActivateTutorialMessagesViewController::OnShowDragMessage);
    subscriptions.Add(hub.OnHideMessage, this, &ActivateTutorialMessagesViewController::HideView);
}

namespace {

// What every form of the bubble has.
TutorialMessagesViewData BubbleData(MessageType type, const std::string& message, Vec2 messagePosition,
                                    bool showBackground, Element* highlightedElement) {
    TutorialMessagesViewData data;
    data.type = type;
    data.message = message;
    data.messagePosition = messagePosition;
    data.showBackground = showBackground;
    // A null pointer leaves the reference empty, which the view's controller reads as no target:
    // no lift, and the default hand offsets.
    if (highlightedElement) data.highlightedElement = *highlightedElement;
    return data;
}

} // namespace

void ActivateTutorialMessagesViewController::OnShowMessage(const std::string& message, Vec2 messagePosition,
                                                           LayerID layerID, bool showBackground,
                                                           Element* highlightedElement) {
    ShowView(BubbleData(MessageType::Message, message, messagePosition, showBackground, highlightedElement), layerID);
}

void ActivateTutorialMessagesViewController::OnShowMessageWithPointer(const std::string& message, Vec2 messagePosition,
                                                                      Vec2 pointerPosition, LayerID layerID,
                                                                      bool showBackground,
                                                                      Element* highlightedElement) {
    TutorialMessagesViewData data =
        BubbleData(MessageType::PointerMessage, message, messagePosition, showBackground, highlightedElement);
    data.pointerPosition = pointerPosition;
    ShowView(std::move(data), layerID);
}

void ActivateTutorialMessagesViewController::OnShowDragMessage(const std::string& message, Vec2 messagePosition,
                                                               Vec2 dragStartPosition, Vec2 dragEndPosition,
                                                               LayerID layerID, bool showBackground,
                                                               Element* highlightedElement) {
    TutorialMessagesViewData data =
        BubbleData(MessageType::DragMessage, message, messagePosition, showBackground, highlightedElement);
    data.dragStartPosition = dragStartPosition;
    data.dragEndPosition = dragEndPosition;
    ShowView(std::move(data), layerID);
}

void ActivateTutorialMessagesViewController::ShowView(TutorialMessagesViewData data, LayerID layerID) {
    // One hint at a time: the old one is hidden before the new one is shown, which also returns
    // its element to its own order.
    HideView();
    const auto layer = Views().layers.find(layerID);
    // The same layer lookup as in GetPositionInCanvas, so positions worked out there fit this
    // container. An unknown layer passes null.
    Node* container = layer != Views().layers.end() ? layer->second.Get() : nullptr;
    view.Show(ViewConfigID::TutorialMessages, container, std::move(data));
}

} // namespace Tolvan
