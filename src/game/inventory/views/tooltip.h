// Shows an item's description beside a slot that a finger rests on, for the slots of one container. The delay counts
// real time, so that tooltips open in the windows that pause the game too.
#pragma once

#include "engine/core/listener.h"
#include "engine/core/routine.h"
#include "game/inventory/views/item_description.h"
#include "game/inventory/views/item_slots_container.h"

#include <unordered_set>

namespace Tolvan {

class DescriptionToTooltipe final : public Component, public Cloneable {
public:
    // What is placed; it begins hidden.
    Ref<Element> m_PanelToPlace;
    // Given the slot's item before it is shown.
    Ref<ItemDescription> itemDescription;
    Ref<ItemViewSlotsContainer> m_ItemViewSlotContainer;
    bool m_SetAnchorPosition = true;
    // The spot of the panel that is put beside the slot...
    Vec2 m_AnchorPosition{0, 0.5f};
    // ...this far from the slot's middle, in slot sizes: by default its right edge.
    Vec2 m_AnchorRelativeOffset{0.5f, 0};
    // In canvas units.
    Vec2 m_PixelFixedOffset{0};
    // The panel opens to the other side where it would leave this. May be none.
    Ref<Element> m_PanelBounds;
    float showDelay = 0.5f;

    bool IsItemViewSlotContainerBound() const { return bound; }
    ItemViewSlotsContainer* SlotsContainer() const { return m_ItemViewSlotContainer.Get(); }

    void PlaceAt(const Element& slot) const;
    void Hide();

private:
    void Created() override;
    void Disabled() override { Hide(); }

    void Bind();
    // The container grows its list by copies, which bring no listeners along.
    void BindNewSlots();
    void Press(ItemViewSlot& slot);
    Routine ShowAfterDelay(Ref<ItemViewSlot> slot);

    bool initialized = false;
    bool bound = false;
    std::unordered_set<const ItemViewSlot*> boundSlots;
    RoutineHandle showRoutine;
    Subscriptions subscriptions;
};

} // namespace Tolvan
