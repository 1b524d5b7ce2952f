/*
 * Shows pickup notes by reusing a fixed set of views in a queue, oldest at the front. The
 * controller listens to the player's inventory and passes on what enters the main collection from
 * outside. The view then moves the front note to the back, fills it and starts its fade, while the
 * other notes slide one step on. A separate controller shows the view one frame after it is
 * enabled and hides it when disabled.
 */
#include "game/inventory/monitor/inventory_monitor.h"

#include "engine/core/time.h"
#include "game/framework/models_holder.h"

#include <fmt/format.h>

namespace Tolvan {

void InventoryMonitorView::Created() {
    for (const Ref<AddItemView>& note : addItemViews) queue.push_back({.view = note});
}

void InventoryMonitorView::Enabled() {
    for (const Note& note : queue) {
        note.view->CanvasGroup().SetAlpha(0);
        note.view->RectTransform().SetAnchoredPosition(startViewPosition);
    }
}

std::vector<Ref<AddItemView>> InventoryMonitorView::Queue() const {
    std::vector<Ref<AddItemView>> notes;
    notes.reserve(queue.size());
    for (const Note& note : queue) notes.push_back(note.view);
    return notes;
}

void InventoryMonitorView::ShowAddItem(const Item& item, int amount) {
    if (queue.empty()) return;
    // The oldest note is taken even if it can still be seen, so a burst of more pickups than there
    // are notes cuts the earliest short.
    queue.push_back(std::move(queue.front()));
    queue.pop_front();

    Note& newest = queue.back();
    AddItemView& view = *newest.view;
    if (const auto* icon = item.Find<Sprite>("Icon")) view.IconImage().sprite = *icon;
    view.AmountText().SetText(fmt::format("{}", amount));
    view.CanvasGroup().SetAlpha(0);
    // Stopped before it is replaced, since two fades on one note would both write its opacity.
    newest.fade.Stop();
    newest.fade = StartRoutine(Fade(newest.view));

    // Older notes stand above newer ones.
    const std::size_t count = queue.size();
    // With three notes and a step of 50, index 0 heads for 100 from the start, index 1 for 50, and
    // index 2, the newest, is put at the start at once.
    for (std::size_t i = 0; i < count; ++i) {
        Note& note = queue[i];
        note.move.Stop();
        if (i + 1 == count) {
            note.view->RectTransform().SetAnchoredPosition(startViewPosition);
        } else {
            const Vec2 target = startViewPosition + viewPositionStep * static_cast<float>(count - 1 - i);
            note.move = StartRoutine(Move(note.view, target));
        }
    }
}

// In real time, so that a note does not hang over a paused game.
Routine InventoryMonitorView::Fade(Ref<AddItemView> note) {
    constexpr float seen = 0.99f;
    constexpr float unseen = 0.01f;
    OpacityGroup& group = note->CanvasGroup();
    // Each frame adds its share of the duration: at 0.1 seconds, a frame of 0.02 adds 0.2, so five
    // frames reach full opacity. The exact value is set after the loop.
    while (group.Alpha() < seen) {
        group.SetAlpha(group.Alpha() + Time::RealDelta() / fadeUpDuration);
        co_await NextFrame();
    }
    group.SetAlpha(1);
    co_await RealSeconds(showDuration);
    while (group.Alpha() > unseen) {
        group.SetAlpha(group.Alpha() - Time::RealDelta() / fadeDownDuration);
        co_await NextFrame();
    }
    group.SetAlpha(0);
}

// Goes on from wherever the note stands, so a slide cut short by a newer pickup does not jump
// back. A step of 50 in 0.2 seconds is a speed of 250 a second, and the last line takes away any
// overshoot.
Routine InventoryMonitorView::Move(Ref<AddItemView> note, Vec2 target) {
    Element& element = note->RectTransform();
    while (element.AnchoredPosition().y < target.y) {
        const Vec2 position = element.AnchoredPosition();
        element.SetAnchoredPosition({position.x, position.y + viewPositionStep.y * Time::RealDelta() / moveStepTime});
        co_await NextFrame();
    }
    element.SetAnchoredPosition(target);
}

void InventoryMonitorViewController::Show() {
    inventory = Ref<Inventory>(*Models().playerGO->FindBelow<Inventory>());
    subscriptions.Add(inventory->OnAdd, this, &InventoryMonitorViewController::Announce);
}

// Only what comes into the bag from outside it: not what is moved about inside the player's own inventory, as by
// equipping, nor what comes back from a hidden or loadout collection.
void InventoryMonitorViewController::Announce(const ItemAdded& added) const {
    if (!added.stack || !inventory || &added.collection != &inventory->MainItemCollection()) return;
    // An addition that names no source collection skips these tests and is announced.
    if (const ItemCollection* source = added.source) {
        if (source->Purpose() == CollectionPurpose::Loadout || source->Purpose() == CollectionPurpose::Hide) return;
        if (source->Owner() == inventory.Get()) return;
    }
    View().ShowAddItem(added.item, added.amount);
}

void ActivateInventoryMonitorController::Enabled() {
    StartRoutine(After(NextFrame(), [this] {
        view.Hide();
        view.Show(ViewConfigID::InventoryMonitor);
    }));
}

void ActivateInventoryMonitorController::Disabled() {
    view.Hide();
}

} // namespace Tolvan
