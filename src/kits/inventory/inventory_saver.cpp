/*
 * Copies an inventory into a plain record and rebuilds it from there. UpdateRecord turns each
 * stack of each collection into saved data; ApplyRecord empties the collections and adds the saved
 * stacks back, with LoadItem finding the definition and SavedAmount limiting the count. The two
 * meet only in data, so whatever SaveStack leaves out is gone after a load.
 */
#include "kits/inventory/inventory_saver.h"

#include "engine/core/log.h"
#include "kits/inventory/item_register.h"

namespace Tolvan {

InventorySaveData::Stack SaveStack(const ItemStack& stack) {
    InventorySaveData::Stack saved{.id = stack.item.Definition().id, .amount = stack.amount, .slot = stack.slot};
    // Only floats are kept, which matches LoadItem: it sets nothing but floats.
    for (const auto& [name, value] : stack.item.OwnValues().All())
        if (const float* number = std::get_if<float>(&value)) saved.values.emplace(name, *number);
    return saved;
}

std::optional<Item> LoadItem(const InventorySaveData::Stack& saved, std::string_view key) {
    const ItemDefinition* definition = ItemRegister::Instance().FindById(saved.id);
    if (!definition) {
        Log::Error("{}: the saved item {} is in no table, and is dropped", key, saved.id);
        return std::nullopt;
    }
    Item item(*definition);
    for (const auto& [name, value] : saved.values) item.SetFloat(name, value);
    return item;
}

// An amount of 5 gives 1 for a unique item and stays 5 for another.
int SavedAmount(const Item& item, int amount) {
    return item.Definition().isUnique ? std::min(amount, 1) : amount;
}

void MyInventorySaver::UpdateRecord() {
    // The loop below appends, so a second save would otherwise hold each collection twice.
    data.collections.clear();
    for (const auto& collection : inventory->Collections()) {
        InventorySaveData::Collection& saved = data.collections.emplace_back();
        saved.name = collection->Name();
        for (const ItemStack& stack : collection->Stacks()) saved.stacks.push_back(SaveStack(stack));
    }
}

void MyInventorySaver::ApplyRecord() {
    // Collections that the record does not name are emptied too.
    for (const auto& collection : inventory->Collections()) collection->RemoveAll();
    for (const InventorySaveData::Collection& saved : data.collections) {
        ItemCollection& collection = inventory->AddItemCollection(saved.name);
        auto* slots = dynamic_cast<ItemSlotCollection*>(&collection);
        for (const InventorySaveData::Stack& stack : saved.stacks) {
            const std::optional<Item> item = LoadItem(stack, Key());
            if (!item) continue;
            const int amount = SavedAmount(*item, stack.amount);
            int arrived = 0;
            // The sign is tested before the cast, which would turn -1 into a huge index.
            if (slots && stack.slot >= 0)
                arrived = slots->AddItemToSlot(*item, amount, static_cast<std::size_t>(stack.slot));
            else
                arrived = collection.AddItem(*item, amount);
            // If 6 of 10 arrived, the other 4 go to the main collection.
            inventory->MainItemCollection().AddItem(*item, amount - arrived);
        }
    }
}

} // namespace Tolvan
