// Saves the collections of the inventory beside it: each stack as its definition's id, its amount and the item's own
// values, and its slot in a slot collection. A saved id that the table no longer has is dropped with an error line;
// a stack that its slot no longer takes goes to the main collection.
#pragma once

#include "kits/inventory/inventory.h"
#include "kits/saving/record_saver.h"

namespace Tolvan {

struct InventorySaveData {
    struct Stack {
        std::uint32_t id = 0;
        int amount = 0;
        std::map<std::string, float> values;
        // In a slot collection.
        int slot = -1;

        void Fields(auto& field) {
            field("id", id);
            field("amount", amount);
            field("values", values);
            field("slot", slot);
        }
    };

    struct Collection {
        std::string name;
        std::vector<Stack> stacks;

        void Fields(auto& field) {
            field("name", name);
            field("stacks", stacks);
        }
    };

    std::vector<Collection> collections;

    void Fields(auto& field) { field("collections", collections); }
};

// One stack as saved, and back: for the savers of single items too.
InventorySaveData::Stack SaveStack(const ItemStack& stack);
// None, with an error line, for an id that no definition has.
std::optional<Item> LoadItem(const InventorySaveData::Stack& saved, std::string_view key);
// A stack of a unique item is saved as one, since each is a stack of its own; more would only come from a damaged
// file, and would be a stack for every one of them.
int SavedAmount(const Item& item, int amount);

// Placed objects give each of theirs a key of its own (Saver::key).
class MyInventorySaver : public RecordSaver<InventorySaveData> {
public:
    Ref<Inventory> inventory;

private:
    void UpdateRecord() override;
    void ApplyRecord() override;
};

} // namespace Tolvan
