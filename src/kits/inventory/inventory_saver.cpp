#include "kits/inventory/inventory_saver.h"

#include "engine/core/log.h"
#include "kits/inventory/item_register.h"

namespace Tolvan {

void MyInventorySaver::UpdateRecord() {
    data.collections.clear();
    for (const ItemCollection& collection : inventory->Collections()) {
        InventorySaveData::Collection& saved = data.collections.emplace_back();
        saved.name = collection.Name();
        for (const ItemStack& stack : collection.Stacks()) {
            InventorySaveData::Stack& savedStack =
                saved.stacks.emplace_back(InventorySaveData::Stack{stack.item.Definition().id, stack.amount, {}});
            for (const auto& [name, value] : stack.item.OwnValues().All())
                if (const float* number = std::get_if<float>(&value)) savedStack.values.emplace(name, *number);
        }
    }
}

void MyInventorySaver::ApplyRecord() {
    for (ItemCollection& collection : inventory->Collections()) collection.RemoveAll();
    for (const InventorySaveData::Collection& saved : data.collections) {
        ItemCollection& collection = inventory->AddItemCollection(saved.name);
        for (const InventorySaveData::Stack& stack : saved.stacks) {
            const ItemDefinition* definition = ItemRegister::Instance().FindById(stack.id);
            if (!definition) {
                Log::Error("{}: the saved item {} is in no table, and is dropped", Key(), stack.id);
                continue;
            }
            Item item(*definition);
            for (const auto& [name, value] : stack.values) item.SetFloat(name, value);
            collection.AddItem(item, stack.amount);
        }
    }
}

} // namespace Tolvan
