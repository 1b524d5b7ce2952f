// The cursors at the middle of the screen: a plain one when nothing is at hand, one to press for what is, and one that
// tells when a dungeon's door opens again.
#pragma once

#include "engine/ui/element.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_handlers.h"
#include "game/framework/views/view.h"
#include "game/inventory/craft/craft_view.h"
#include "game/player/aim/interaction_object.h"

#include <utility>
#include <vector>

namespace Tolvan {

class DefaultCursorView final : public ViewBase {};

// Shared by every kind of thing that is used by hand. Only its round target takes fingers.
class InteractCursorView final : public ViewBase, public IPressHandler {
public:
    // The icon and label of each kind, of which the shown one is switched on.
    std::vector<std::pair<InteractionObjectID, Ref<Node>>> looks;
    // What the finger presses, which sinks under it.
    Ref<Element> target;

    void ShowLook(InteractionObjectID kind) const;

    Event<const Pointer&> OnPointerDown;

private:
    void PointerDown(const Pointer& pointer) override;
    void PointerUp(const Pointer& pointer) override;
};

// The items that a gate asks for, and what it says. The whole of it takes a press.
class ActivateByItemsCursorView final : public ViewBase, public IPressHandler {
public:
    Ref<CraftIngredientsView> craftIngredientsView;
    Ref<Label> messageText;
    Ref<Element> target;

    Event<const Pointer&> OnPointerDown;

private:
    void PointerDown(const Pointer& pointer) override;
    void PointerUp(const Pointer& pointer) override;
};

class DungeonEntranceCursorView final : public ViewBase {
public:
    Ref<Label> timerText;
    Ref<Label> comingSoonText;

    // Each with whatever its template put inside it.
    void SetTimerShown(bool shown) const { timerText->GetNode().SetActive(shown); }
    void SetComingSoonShown(bool shown) const { comingSoonText->GetNode().SetActive(shown); }
};

} // namespace Tolvan
