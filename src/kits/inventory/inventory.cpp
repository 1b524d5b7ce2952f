#include "kits/inventory/inventory.h"

#include "engine/core/failure.h"

#include <algorithm>

namespace Tolvan {
namespace {

bool SameAttributes(const ItemAttributes& a, const ItemAttributes& b) {
    return std::ranges::equal(a.All(), b.All(),
                              [](const auto& x, const auto& y) { return x.first == y.first && x.second == y.second; });
}

} // namespace

bool Item::operator==(const Item& other) const {
    return definition == other.definition && SameAttributes(values, other.values);
}

int ItemCollection::GetItemAmount(const ItemDefinition& definition) const {
    int total = 0;
    for (const ItemStack& stack : stacks)
        if (&stack.item.Definition() == &definition) total += stack.amount;
    return total;
}

void ItemCollection::AddItem(const Item& item, int amount) {
    if (amount <= 0) return;
    if (item.Definition().isUnique) {
        for (int i = 0; i < amount; ++i) stacks.push_back({item, 1});
    } else {
        const auto same = std::ranges::find(stacks, item, &ItemStack::item);
        if (same == stacks.end())
            stacks.push_back({item, amount});
        else
            same->amount += amount;
    }
    Changed(OnAdd, item.Definition(), amount);
}

void ItemCollection::AddItem(const ItemAmount& items) {
    Require(items.definition != nullptr, "an item without a definition");
    AddItem(Item(*items.definition), items.amount);
}

int ItemCollection::RemoveItem(const ItemDefinition& definition, int amount) {
    int removed = 0;
    for (auto stack = stacks.rbegin(); stack != stacks.rend() && removed < amount;) {
        if (&stack->item.Definition() != &definition) {
            ++stack;
            continue;
        }
        const int taken = std::min(stack->amount, amount - removed);
        removed += taken;
        stack->amount -= taken;
        if (stack->amount == 0)
            stack = decltype(stack)(stacks.erase(std::next(stack).base()));
        else
            ++stack;
    }
    if (removed > 0) Changed(OnRemove, definition, removed);
    return removed;
}

int ItemCollection::RemoveItem(std::size_t stackIndex, int amount) {
    Require(stackIndex < stacks.size(), "no such stack");
    ItemStack& stack = stacks[stackIndex];
    const ItemDefinition& definition = stack.item.Definition();
    const int removed = std::clamp(amount, 0, stack.amount);
    if (removed == 0) return 0;
    stack.amount -= removed;
    if (stack.amount == 0) stacks.erase(stacks.begin() + static_cast<std::ptrdiff_t>(stackIndex));
    Changed(OnRemove, definition, removed);
    return removed;
}

void ItemCollection::RemoveAll() {
    while (!stacks.empty()) RemoveItem(stacks.size() - 1, stacks.back().amount);
}

void ItemCollection::Changed(Event<const ItemAmount&>& event, const ItemDefinition& definition, int amount) {
    event.Raise({&definition, amount});
    OnUpdate.Raise();
}

Inventory::Inventory() {
    AddItemCollection(std::string(mainCollectionName));
}

ItemCollection* Inventory::GetItemCollection(std::string_view name) {
    const auto found = std::ranges::find(collections, name, &ItemCollection::Name);
    return found == collections.end() ? nullptr : &*found;
}

const ItemCollection* Inventory::GetItemCollection(std::string_view name) const {
    return const_cast<Inventory*>(this)->GetItemCollection(name);
}

ItemCollection& Inventory::AddItemCollection(std::string name) {
    if (ItemCollection* existing = GetItemCollection(name)) return *existing;
    ItemCollection& collection = collections.emplace_back(std::move(name));
    Listen(collection);
    return collection;
}

void Inventory::Listen(ItemCollection& collection) {
    collection.OnAdd.Add(this, [this, &collection](const ItemAmount& added) { OnAdd.Raise(collection, added); });
    collection.OnUpdate.Add(this, [this] { OnUpdate.Raise(); });
}

} // namespace Tolvan
