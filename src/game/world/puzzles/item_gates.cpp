/*
 * Takes items from the player's bag to open a gate, and shows or hides sets of nodes by whether
 * the player is in a zone. The gate keeps its state in its record; a change through SetActivated
 * and a loaded record both end in Announce, so listeners hear of either through the same events.
 * The zone part stores no state and asks the zone again at each event.
 */
#include "game/world/puzzles/item_gates.h"

#include "game/world/detect_player_zone.h"
#include "game/world/spawners/player_inventory.h"

#include <algorithm>

namespace Tolvan {

void ActivateByItems::Created() {
    playerInventory = FindPlayerInventory();
}

void ActivateByItems::SetActivated(bool value) {
    if (data.activated == value) return;
    data.activated = value;
    Announce();
}

bool ActivateByItems::TryActivate() {
    if (data.activated) return true;
    if (!playerInventory) return false;
    ItemCollection& bag = playerInventory->MainItemCollection();
    const auto held = [&bag](const ItemAmount& needed) {
        return needed.definition && bag.HasItem(*needed.definition, needed.amount);
    };
    // An entry without a definition fails here, which is what lets the loop below dereference each
    // one. An empty list passes, so such a gate opens for nothing.
    if (!std::ranges::all_of(requiredItems, held)) return false;
    for (const ItemAmount& needed : requiredItems) bag.RemoveItem(*needed.definition, needed.amount);
    SetActivated(true);
    return true;
}

// Even when nothing changed, so that the scene stands as the record says.
void ActivateByItems::ApplyRecord() {
    Announce();
}

void ActivateByItems::Announce() const {
    OnChanged.Raise();
    (data.activated ? onActivated : onDeactivated).Raise();
}

void ObjectsActivator::Enabled() {
    Show(false);
    if (detectPlayerZone)
        subscriptions.Add(detectPlayerZone->OnIsPlayerInZoneChanged, this, &ObjectsActivator::OnIsPlayerInZoneChanged);
}

void ObjectsActivator::OnIsPlayerInZoneChanged() const {
    Show(detectPlayerZone->IsPlayerInZone());
}

void ObjectsActivator::Show(bool playerIsInside) const {
    for (const Ref<Node>& object : objectsToActivate)
        if (object) object->SetActive(playerIsInside);
    for (const Ref<Node>& object : objectsToDeactivate)
        if (object) object->SetActive(!playerIsInside);
}

} // namespace Tolvan
