/*
 * Shows a panel for a pressed slot once a delay has passed, and hides it when the pointer lifts or
 * leaves. Slots get their listeners at binding and again after each redraw of the container. One
 * routine handle holds the pending show, so a new press or a hide cancels the previous one.
 */
#include "game/inventory/views/tooltip.h"

#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui.h"

namespace Tolvan {
namespace {

void SetAnchors(Element& panel, Vec2 anchor) {
    panel.anchorMin = panel.anchorMax = panel.pivot = anchor;
    Ui::Instance().MarkStale();
}

} // namespace

void DescriptionToTooltipe::Created() {
    // The exchange lets only the first call through, so the listeners are not added twice.
    if (std::exchange(initialized, true)) return;
    if (!m_PanelToPlace) m_PanelToPlace = GetNode().Get<Element>();
    if (!m_ItemViewSlotContainer) Log::Error("An Item View Slot Container is missing on the panel placer.");
    Bind();
}

void DescriptionToTooltipe::Bind() {
    bound = static_cast<bool>(m_ItemViewSlotContainer);
    if (!bound) return;
    subscriptions.Add(m_ItemViewSlotContainer->OnDraw, this, [this](const ItemViewSlotsContainer&) { BindNewSlots(); });
    BindNewSlots();
}

void DescriptionToTooltipe::BindNewSlots() {
    for (const Ref<ItemViewSlot>& slot : m_ItemViewSlotContainer->slots) {
        // The insert fails for a slot already in the set, so a redraw adds listeners to new slots
        // only.
        if (!slot || !boundSlots.insert(slot.Get()).second) continue;
        subscriptions.Add(slot->OnPointerDown, this, [this](ItemViewSlot& pressed, const Pointer&) { Press(pressed); });
        subscriptions.Add(slot->OnPointerUp, this, [this](const ItemViewSlot&, const Pointer&) { Hide(); });
        subscriptions.Add(slot->OnPointerExit, this, [this](const ItemViewSlot&, const Pointer&) { Hide(); });
    }
}

void DescriptionToTooltipe::Press(ItemViewSlot& slot) {
    showRoutine.Stop();
    showRoutine = StartRoutine(ShowAfterDelay(slot));
}

Routine DescriptionToTooltipe::ShowAfterDelay(Ref<ItemViewSlot> slot) {
    co_await RealSeconds(showDelay);
    // The slot is tested after the wait, since it may have gone in the meantime.
    if (!slot || !m_PanelToPlace) co_return;
    const ItemInfo& shown = slot->itemView->GetItemInfo();
    // The item is read when the delay ends, so a slot that was emptied while pressed leaves the
    // panel hidden.
    m_PanelToPlace->GetNode().SetActive(static_cast<bool>(shown));
    if (!shown) co_return;
    if (itemDescription) itemDescription->SetValue(shown);
    PlaceAt(slot->GetElement());
}

void DescriptionToTooltipe::Hide() {
    showRoutine.Stop();
    if (m_PanelToPlace) m_PanelToPlace->GetNode().SetActive(false);
}

// Each axis is handled alone. With scale 1, a slot centre at 300, an offset of 40, anchor 0 and a
// panel 100 wide, the right edge would be 440. Against a bound of 400 the offset becomes -40 and
// the anchor 1, so the panel spans 160 to 260.
void DescriptionToTooltipe::PlaceAt(const Element& slot) const {
    Element& panel = *m_PanelToPlace;
    // Measured between anchors that meet, so as large as it is and no more.
    if (m_SetAnchorPosition) SetAnchors(panel, m_AnchorPosition);
    const float scale = Canvas::Scale();
    // The slot's middle, whatever its pivot.
    const Vec2 at = slot.ScreenRect().Center();
    const Vec2 slotSize = slot.Size();
    Vec2 anchor = m_SetAnchorPosition ? m_AnchorPosition : panel.pivot;
    Vec2 offset = (slotSize * m_AnchorRelativeOffset + m_PixelFixedOffset) * scale;
    if (m_PanelBounds) {
        const Rect bounds = m_PanelBounds->ScreenRect();
        const Vec2 size = panel.Size() * scale;
        for (int axis = 0; axis < 2; ++axis) {
            const float position = at[axis] + offset[axis];
            if (position + (1 - anchor[axis]) * size[axis] > bounds.max[axis] ||
                bounds.min[axis] > position - anchor[axis] * size[axis]) {
                offset[axis] = -offset[axis];
                anchor[axis] = 1 - anchor[axis];
            }
        }
    }
    if (m_SetAnchorPosition) SetAnchors(panel, anchor);
    panel.SetScreenPosition(at + offset);
}

} // namespace Tolvan
