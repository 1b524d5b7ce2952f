/*
 * Shows the look that fits the kind of target, and turns a touch into a pressed tone and an event.
 * The event goes out on the press; lifting the finger just restores the tone.
 */
#include "game/player/cursors/cursor_views.h"

namespace Tolvan {

void InteractCursorView::ShowLook(InteractionObjectID kind) const {
    // A kind that has no entry leaves them all switched off.
    for (const auto& [lookKind, look] : looks)
        if (look) look->SetActive(lookKind == kind);
}

void InteractCursorView::PointerDown(const Pointer& pointer) {
    if (target) target->tone = Tone::Pressed;
    OnPointerDown.Raise(pointer);
}

void InteractCursorView::PointerUp(const Pointer&) {
    if (target) target->tone = Tone::Normal;
}

void ActivateByItemsCursorView::PointerDown(const Pointer& pointer) {
    if (target) target->tone = Tone::Pressed;
    OnPointerDown.Raise(pointer);
}

void ActivateByItemsCursorView::PointerUp(const Pointer&) {
    if (target) target->tone = Tone::Normal;
}

} // namespace Tolvan
