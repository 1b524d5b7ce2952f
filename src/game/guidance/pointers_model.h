// The hub of the HUD's pointers: whoever wants a point of the world pointed out asks it for a pointer of one of the
// authored kinds, and the pointers view, while it is shown, draws them. The map reads the shown ones for its markers.
#pragma once

#include "engine/core/event.h"
#include "engine/core/node.h"
#include "engine/ui/sprite.h"

#include <functional>
#include <vector>

namespace Tolvan {

struct PointerSettings {
    Sprite icon;
};

struct PointerData {
    PointerData(int pointerId, PointerSettings settings, Ref<Node> position)
        : id(pointerId), pointerSettings(std::move(settings)), pointerPosition(position) {}

    int id;
    PointerSettings pointerSettings;
    // What the pointer follows.
    Ref<Node> pointerPosition;
};

class PointersModel : public Component {
public:
    // The kinds of pointer, chosen by index.
    std::vector<PointerSettings> pointers;
    // Installed by the pointers view while it is shown: draws a pointer and gives its id.
    std::function<int(const PointerSettings&, Node&)> OnShowPointer;
    Event<int> OnHidePointer;
    Event<> OnActivePointersChanged;

    // -1 while no view is listening, or for a kind that is not authored.
    int ShowPointer(int index, Node& position);
    // Also for an id that is not shown, which changes nothing on screen.
    void HidePointer(int id);

    const std::vector<PointerData>& ActivePointerDatas() const { return activePointerDatas; }

private:
    std::vector<PointerData> activePointerDatas;
};

// Asks for a pointer over its target, or over itself, for as long as it is enabled.
class PointerTarget final : public Component, public Cloneable {
public:
    int index = 0;
    Ref<Node> target;

    int PointerId() const { return pointerId; }

private:
    void Enabled() override;
    void Disabled() override;

    int pointerId = -1;
    // Kept, so that what is switched off as the game ends asks nothing of a model that has gone.
    Ref<PointersModel> model;
};

} // namespace Tolvan
