// Gates that open for a price in items, and the zones that show some things and hide others while the player is in
// them.
#pragma once

#include "engine/core/event.h"
#include "engine/core/listener.h"
#include "kits/inventory/inventory.h"
#include "kits/saving/record_saver.h"

#include <vector>

namespace Tolvan {

class DetectPlayerZone;

struct ActivateByItemsData {
    bool activated = false;

    void Fields(auto& field) { field("activated", activated); }
};

// Opened by its cursor once the player holds what it asks for, which it then takes.
class ActivateByItems : public RecordSaver<ActivateByItemsData> {
public:
    std::vector<ItemAmount> requiredItems;
    // The key, in "Other Table", of what its cursor says.
    std::string message;
    // What the scene does when it opens or closes: also when a saved state is loaded.
    Event<> onActivated;
    Event<> onDeactivated;

    bool Activated() const { return data.activated; }
    void SetActivated(bool value);
    std::span<const ItemAmount> RequiredItems() const { return requiredItems; }
    const std::string& Message() const { return message; }

    // True if it is open now. Takes nothing unless every item is there in full.
    bool TryActivate();

    Event<> OnChanged;

private:
    void Created() override;
    void ApplyRecord() override;
    void Announce() const;

    Ref<Inventory> playerInventory;
};

// Shows one set of things and hides another while the player is inside its zone, and the reverse when outside.
class ObjectsActivator : public Component {
public:
    Ref<DetectPlayerZone> detectPlayerZone;
    std::vector<Ref<Node>> objectsToActivate;
    std::vector<Ref<Node>> objectsToDeactivate;

private:
    void Enabled() override;
    void Disabled() override { subscriptions.Clear(); }

    void OnIsPlayerInZoneChanged() const;
    void Show(bool playerIsInside) const;

    Subscriptions subscriptions;
};

} // namespace Tolvan
