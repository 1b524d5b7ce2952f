/*
 * Passes requests for pointers to the view's callback and keeps the list of those shown;
 * PointerTarget makes such a request when enabled and takes it back when disabled.
 */
#include "game/guidance/pointers_model.h"

#include "game/framework/models_holder.h"

#include <algorithm>

namespace Tolvan {

int PointersModel::ShowPointer(int index, Node& position) {
    if (!OnShowPointer || index < 0 || index >= static_cast<int>(pointers.size())) return -1;
    const PointerSettings& settings = pointers[static_cast<std::size_t>(index)];
    const int id = OnShowPointer(settings, position);
    activePointerDatas.emplace_back(id, settings, position);
    OnActivePointersChanged.Raise();
    return id;
}

void PointersModel::HidePointer(int id) {
    OnHidePointer.Raise(id);
    // An id of -1, from a request that was refused, matches no entry. The list is changed before
    // the event, so listeners read it without the pointer.
    const auto shown = std::ranges::find(activePointerDatas, id, &PointerData::id);
    if (shown != activePointerDatas.end()) activePointerDatas.erase(shown);
    OnActivePointersChanged.Raise();
}

void PointerTarget::Enabled() {
    model = Models().pointersModel;
    pointerId = model->ShowPointer(index, target ? *target : GetNode());
}

void PointerTarget::Disabled() {
    if (model) model->HidePointer(pointerId);
}

} // namespace Tolvan
