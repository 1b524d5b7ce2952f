/*
 * Keeps the enabled targets in one list per kind, and raises an event on changes so that whoever
 * is showing a kind can choose again.
 */
#include "game/guidance/world_targets.h"

#include "game/framework/models_holder.h"

#include <algorithm>

namespace Tolvan {

void WorldTarget::Enabled() {
    registry = Models().worldTargetsModel;
    registry->AddTarget(*this);
}

void WorldTarget::Disabled() {
    if (registry) registry->RemoveTarget(*this);
    OnDeactivate.Raise(*this);
}

void WorldTargetsModel::AddTarget(WorldTarget& target) {
    targetsDictionary[target.Type()].emplace_back(&target);
    OnTargetsDictionaryChanged.Raise();
}

void WorldTargetsModel::RemoveTarget(WorldTarget& target) {
    // The type must stay the same while the target is listed, because only the list of its present
    // type is searched.
    const auto list = targetsDictionary.find(target.Type());
    if (list == targetsDictionary.end()) return;
    std::erase_if(list->second, [&target](const Ref<WorldTarget>& listed) { return listed.Get() == &target; });
    OnTargetsDictionaryChanged.Raise();
}

} // namespace Tolvan
