/*
 * Counts the fingers on a control and keeps its element's tone in step with that.
 */
#include "engine/ui/button.h"

namespace Tolvan {

void Control::SetInteractable(bool value) {
    interactable = value;
    Refresh();
}

void Control::Created() {
    GetElement().takesTouches = true;
    // It may be the clone of one that is being pressed.
    fingersOnIt = 0;
    Refresh();
}

void Control::PointerDown(const Pointer&) {
    ++fingersOnIt;
    Refresh();
}

void Control::PointerUp(const Pointer&) {
    // Counted even while not interactable, so a control enabled under a finger looks pressed at
    // once.
    --fingersOnIt;
    Refresh();
}

void Control::Refresh() const {
    GetElement().tone = IsPressed() ? Tone::Pressed : interactable ? Tone::Normal : Tone::Disabled;
}

void Toggle::SetIsOn(bool value) {
    // Setting the same state again raises no event.
    if (on == value) return;
    SetIsOnSilently(value);
    OnChanged.Raise(value);
}

void Toggle::SetIsOnSilently(bool value) {
    on = value;
    if (whenOn) whenOn->SetActive(on);
    if (whenOff) whenOff->SetActive(!on);
}

} // namespace Tolvan
