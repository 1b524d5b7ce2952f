/*
 * Times the pause after eating, and draws loot for the items that have a table.
 */
#include "game/inventory/actions/item_action_models.h"

#include "engine/core/time.h"

namespace Tolvan {

bool ConsumeItemModel::IsInCooldown() const {
    return Time::RealNow() - lastItemConsumeTime < cooldownTime;
}

float ConsumeItemModel::CooldownProgression() const {
    // Not clamped: with a cooldownTime of 2, one second gives 0.5 and six seconds give 3.
    return static_cast<float>((Time::RealNow() - lastItemConsumeTime) / cooldownTime);
}

void ConsumeItemModel::ItemConsumed(const ItemDefinition& definition) {
    // Set before the event, so that listeners already find the cooldown running.
    lastItemConsumeTime = Time::RealNow();
    OnItemConsumed.Raise(definition);
}

std::optional<std::vector<ItemAmount>>
ItemsWithLootModel::GetRandomLootFromItem(const ItemDefinition& definition) const {
    const auto found = itemDefinationLootSettingsDictionary.find(&definition);
    if (found == itemDefinationLootSettingsDictionary.end() || !found->second) return std::nullopt;
    return found->second->GetRandomLoot();
}

} // namespace Tolvan
