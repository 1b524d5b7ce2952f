// An item lying in the world: how long it stays, and how it is kept in the saved game.
#pragma once

#include "engine/core/listener.h"
#include "kits/inventory/item_pickup.h"
#include "kits/saving/record_saver.h"

namespace Tolvan {

// Ends the object once its lifetime of real seconds is over, or once nothing is left in it. A placed object goes
// through its delete, so that its entry and records leave the saved game with it.
class ItemObjectDestroyer final : public Component, public Cloneable {
public:
    Ref<ItemObject> itemObject;
    float lifeTimeSec = 300;

private:
    void Started() override;
    void Enabled() override;
    void Disabled() override;

    Routine EndAfterLifetime();
    void End(bool destroy);

    Subscriptions subscriptions;
};

struct ItemObjectData {
    std::uint32_t itemID = 0;
    int amount = 0;
    // The item's own values, such as its wear.
    std::map<std::string, float> values;

    void Fields(auto& field) {
        field("itemID", itemID);
        field("amount", amount);
        field("values", values);
    }
};

// A saved item that the table no longer knows leaves the object as it was authored.
class ItemObjectSever final : public RecordSaver<ItemObjectData>, public Cloneable {
public:
    Ref<ItemObject> itemObject;

private:
    void UpdateRecord() override;
    void ApplyRecord() override;
};

} // namespace Tolvan
