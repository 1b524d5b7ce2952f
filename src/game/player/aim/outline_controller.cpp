/*
 * Turns outline requests into Outline components on the targets' renderers. Requests arrive
 * through the two events of outlineModel while this controller is enabled, and
 * activeOutlineTargets remembers who is lit, so that adding and removing stay paired.
 */
#include "game/player/aim/outline_controller.h"

#include "engine/core/node.h"
#include "game/framework/models_holder.h"
#include "game/player/aim/outline_model.h"

#include <algorithm>

namespace Tolvan {

void OutlineController::Enabled() {
    subscriptions.Add(Models().outlineModel->OnAddOutline, this, &OutlineController::AddOutline);
    subscriptions.Add(Models().outlineModel->OnRemoveOutline, this, &OutlineController::RemoveOutline);
    activeOutlineTargets.clear();
}

// What is drawn stays until it is taken back.
void OutlineController::Disabled() {
    subscriptions.Clear();
}

auto OutlineController::Find(const IOutlineTarget& target) -> std::vector<IOutlineTarget*>::iterator {
    return std::ranges::find(activeOutlineTargets, &target);
}

void OutlineController::AddOutline(IOutlineTarget& target) {
    // A repeated request is ignored, so OnDeactivate is subscribed once and a single removal
    // undoes it.
    if (Find(target) != activeOutlineTargets.end()) return;
    activeOutlineTargets.push_back(&target);
    // The list does not own its targets; this takes one out as soon as it is disabled.
    target.OnDeactivate.Add(this, &OutlineController::RemoveOutline);
    for (const Ref<MeshRenderer>& renderer : target.GetRenderers()) {
        if (!renderer) continue;
        Node& node = renderer->GetNode();
        auto* outline = node.Get<Outline>();
        if (!outline) outline = &node.Add<Outline>();
        // The colour is read only here, so a later change shows after the target is removed and
        // added again.
        outline->color = target.GetColor();
        outline->SetEnabled(true);
    }
}

void OutlineController::RemoveOutline(IOutlineTarget& target) {
    const auto place = Find(target);
    // Covers targets that were never added or have already been taken back.
    if (place == activeOutlineTargets.end()) return;
    target.OnDeactivate.Remove(this, &OutlineController::RemoveOutline);
    for (const Ref<MeshRenderer>& renderer : target.GetRenderers())
        if (renderer)
            if (auto* outline = renderer->GetNode().Get<Outline>()) outline->SetEnabled(false);
    activeOutlineTargets.erase(place);
}

} // namespace Tolvan
