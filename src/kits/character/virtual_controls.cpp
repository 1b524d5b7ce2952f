/*
 * Keeps a list of names with their controls and answers each query by searching it. A button
 * counts if one live control of that name reports it; an axis comes from the first such control.
 */
#include "kits/character/virtual_controls.h"

#include "engine/core/input.h"

#include <algorithm>

namespace Tolvan {

void VirtualControlsManager::Register(std::string name, VirtualControl& control) {
    // Emptied references are cleared out here, and queries skip them until then.
    std::erase_if(entries, [](const Entry& entry) { return !entry.control; });
    entries.push_back({std::move(name), control});
}

void VirtualControlsManager::Unregister(const VirtualControl& control) {
    std::erase_if(entries, [&control](const Entry& entry) { return entry.control.Id() == control.Id(); });
}

bool VirtualControlsManager::GetButton(std::string_view name, ButtonAction action) const {
    return std::ranges::any_of(
        entries, [&](const Entry& entry) { return entry.AnswersTo(name) && entry.control->GetButton(action); });
}

float VirtualControlsManager::GetAxis(std::string_view name) const {
    // With several live controls on one name, the earliest registered wins.
    const auto entry = std::ranges::find_if(entries, [name](const Entry& each) { return each.AnswersTo(name); });
    return entry == entries.end() ? Input::Instance().Axis(name) : entry->control->GetAxis(name);
}

} // namespace Tolvan
