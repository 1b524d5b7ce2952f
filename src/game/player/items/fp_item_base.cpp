/*
 * Links a held item's look to the player's use event and to the item's definition. Created caches
 * the player, the target and the definition, and Enabled and Disabled start and stop the
 * listening. A subclass that overrides Created has to call this one before Read, which works from
 * the cached definition.
 */
#include "game/player/items/fp_item_base.h"

#include "engine/core/node.h"
#include "game/framework/models_holder.h"
#include "game/player/attack/equipment.h"
#include "kits/character/held_items.h"

namespace Tolvan {

void FPItemBase::Created() {
    player = Models().playerGO;
    if (player) playerTarget = player->FindBelow<TargetPlayer>();
    itemDefinition = item ? &item->Definition() : nullptr;
}

void FPItemBase::Enabled() {
    if (player) subscriptions.Add(player->NamedEvent(OnAnimatorItemUse), this, [this] { OnItemUsed(); });
}

void FPItemBase::Disabled() {
    subscriptions.Clear();
}

void FPItemBase::Read(std::string_view attribute, float& field) const {
    if (!itemDefinition) return;
    // An attribute that is present with the value 0 still replaces the default; only a missing one
    // leaves it.
    if (const auto* value = itemDefinition->Find<float>(attribute)) field = *value;
}

void FPItemBase::ReportUse() const {
    Models().equipmentDamageModel->FPItemUsed(itemDefinition);
}

} // namespace Tolvan
