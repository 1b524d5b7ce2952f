/*
 * Tracks which fingers hold an on-screen axis, up to mostFingers, and resets it when the last one
 * lifts. Further fingers are ignored.
 */
#include "kits/character/virtual_axis.h"

#include <algorithm>

namespace Tolvan {

void VirtualAxis::PointerDown(const Pointer& pointer) {
    if (fingers.size() < mostFingers) fingers.push_back(pointer.finger);
}

void VirtualAxis::PointerUp(const Pointer& pointer) {
    // Must come before the erase: Releasing then runs while the finger still counts and
    // deltaPosition still holds the drag.
    if (fingers.size() == 1 && IsHeldBy(pointer)) Release();
    std::erase(fingers, pointer.finger);
}

void VirtualAxis::RegisterWith(VirtualControlsManager& manager) {
    manager.Register(horizontalName, *this);
    manager.Register(verticalName, *this);
}

bool VirtualAxis::IsHeldBy(const Pointer& pointer) const {
    return std::ranges::find(fingers, pointer.finger) != fingers.end();
}

void VirtualAxis::Release() {
    if (!IsPressed()) return;
    Releasing();
    fingers.clear();
    deltaPosition = Vec2{0};
}

} // namespace Tolvan
