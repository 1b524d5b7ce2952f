/*
 * Converts the centre of an element's screen rectangle into a layer container's local coordinates;
 * a container without an Element also gives (0, 0), the same answer as its exact middle.
 */
#include "game/tutorial/hints/tutorial_messages_model.h"

#include "game/framework/views/views_system.h"

namespace Tolvan {

Vec2 TutorialMessagesModel::GetPositionInCanvas(const Element& uiElementTransform, LayerID layerID) {
    const auto layer = Views().layers.find(layerID);
    if (layer == Views().layers.end() || !layer->second) return Vec2{0};
    const Element* container = layer->second->Get<Element>();
    if (!container) return Vec2{0};
    return container->ToLocal(uiElementTransform.ScreenRect().Center());
}

} // namespace Tolvan
