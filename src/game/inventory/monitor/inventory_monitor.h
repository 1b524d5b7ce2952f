// The pickup notes: a small icon and count that fades in over the HUD whenever items come into the bag from outside
// it, and slides up as newer notes arrive under it. A few notes are reused in turn.
#pragma once

#include "engine/core/routine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/framework/controllers/controller_base.h"
#include "game/framework/views/held_view.h"
#include "kits/inventory/inventory.h"

#include <deque>

namespace Tolvan {

class AddItemView final : public Component {
public:
    Ref<Image> iconImage;
    Ref<Label> amountText;
    Ref<OpacityGroup> canvasGroup;
    Ref<Element> rectTransform;

    Image& IconImage() const { return *iconImage; }
    Label& AmountText() const { return *amountText; }
    OpacityGroup& CanvasGroup() const { return *canvasGroup; }
    Element& RectTransform() const { return *rectTransform; }
};

class InventoryMonitorView final : public ViewBase {
public:
    std::vector<Ref<AddItemView>> addItemViews;
    // Of the newest note; each older one stands a step further on.
    Vec2 startViewPosition{0};
    Vec2 viewPositionStep{0, 50};
    float fadeUpDuration = 0.1f;
    float showDuration = 3;
    float fadeDownDuration = 0.5f;
    float moveStepTime = 0.2f;

    void ShowAddItem(const Item& item, int amount);

    // The notes from the oldest to the newest.
    std::vector<Ref<AddItemView>> Queue() const;

private:
    struct Note {
        Ref<AddItemView> view;
        RoutineHandle fade;
        RoutineHandle move;
    };

    void Created() override;
    // Hiding ends the fades and the slides, which would leave notes half seen when the view comes back.
    void Enabled() override;

    Routine Fade(Ref<AddItemView> note);
    Routine Move(Ref<AddItemView> note, Vec2 target);

    std::deque<Note> queue;
};

class InventoryMonitorViewController final : public ViewControllerBase<InventoryMonitorView> {
    void Show() override;
    void Hide() override {}
    void Announce(const ItemAdded& added) const;

    Ref<Inventory> inventory;
};

class ActivateInventoryMonitorController final : public ControllerBase {
    void Enabled() override;
    void Disabled() override;

    HeldView view;
};

} // namespace Tolvan
