// The hub through which the tutorial's steps talk to the player in the hint bubble: a text, perhaps over a dimmed
// screen, with a hand that points at an element or shows a drag. It also turns an element's place into the coordinates
// of a layer, which is how the steps aim the hand, and hosts the steps' routines, since they are no components.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/element.h"
#include "game/framework/views/view_ids.h"

#include <string>

namespace Tolvan {

class TutorialMessagesModel final : public Component {
public:
    // Where the text goes when a request names no place, in the coordinates of the bubble's layer.
    Vec2 defaultMessagePosition{0};

    void ShowMessage(const std::string& message, LayerID layerID, bool showBackground,
                     Element* highlightedElement) const {
        ShowMessage(message, defaultMessagePosition, layerID, showBackground, highlightedElement);
    }
    void ShowMessage(const std::string& message, Vec2 messagePosition, LayerID layerID, bool showBackground,
                     Element* highlightedElement) const {
        OnShowMessage.Raise(message, messagePosition, layerID, showBackground, highlightedElement);
    }

    void ShowMessageWithPointer(const std::string& message, Vec2 pointerPosition, LayerID layerID, bool showBackground,
                                Element* highlightedElement) const {
        ShowMessageWithPointer(message, defaultMessagePosition, pointerPosition, layerID, showBackground,
                               highlightedElement);
    }
    void ShowMessageWithPointer(const std::string& message, Vec2 messagePosition, Vec2 pointerPosition, LayerID layerID,
                                bool showBackground, Element* highlightedElement) const {
        OnShowMessageWithPointer.Raise(message, messagePosition, pointerPosition, layerID, showBackground,
                                       highlightedElement);
    }

    void ShowDragMessage(const std::string& message, Vec2 dragStartPosition, Vec2 dragEndPosition, LayerID layerID,
                         bool showBackground, Element* highlightedElement) const {
        ShowDragMessage(message, defaultMessagePosition, dragStartPosition, dragEndPosition, layerID, showBackground,
                        highlightedElement);
    }
    void ShowDragMessage(const std::string& message, Vec2 messagePosition, Vec2 dragStartPosition, Vec2 dragEndPosition,
                         LayerID layerID, bool showBackground, Element* highlightedElement) const {
        OnShowDragMessage.Raise(message, messagePosition, dragStartPosition, dragEndPosition, layerID, showBackground,
                                highlightedElement);
    }

    void HideMessage() const { OnHideMessage.Raise(); }

    // The middle of the element as a point of the layer's container, measured from the container's middle: elements are
    // pinned by a corner as often as not, so their pivots are no place to point at. (0, 0) for a layer that the views
    // system has no container for.
    static Vec2 GetPositionInCanvas(const Element& uiElementTransform, LayerID layerID);

    Event<const std::string&, Vec2, LayerID, bool, Element*> OnShowMessage;
    Event<const std::string&, Vec2, Vec2, LayerID, bool, Element*> OnShowMessageWithPointer;
    Event<const std::string&, Vec2, Vec2, Vec2, LayerID, bool, Element*> OnShowDragMessage;
    Event<> OnHideMessage;
};

} // namespace Tolvan
