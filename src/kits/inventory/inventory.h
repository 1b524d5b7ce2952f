// Items, the collections that hold them, and the inventory component that gathers named collections. A collection has
// no limit of its own: whatever is added arrives.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "kits/inventory/item_definition.h"

#include <deque>
#include <span>

namespace Tolvan {

// One item: its definition, and the values that it holds apart from every other item of that definition.
class Item {
public:
    explicit Item(const ItemDefinition& itemDefinition) : definition(&itemDefinition) {}

    const ItemDefinition& Definition() const { return *definition; }

    // Its own value, or else the definition's.
    template <class T>
    T Get(std::string_view attribute, const T& fallback = {}) const {
        if (const T* own = values.Find<T>(attribute)) return *own;
        return definition->Get<T>(attribute, fallback);
    }

    float GetFloat(std::string_view attribute, float fallback = 0) const { return Get<float>(attribute, fallback); }
    void SetFloat(std::string name, float value) { values.Set(std::move(name), value); }

    const ItemAttributes& OwnValues() const { return values; }
    ItemAttributes& OwnValues() { return values; }

    bool operator==(const Item& other) const;

private:
    const ItemDefinition* definition;
    ItemAttributes values;
};

struct ItemStack {
    Item item;
    int amount = 0;
};

class ItemCollection {
public:
    explicit ItemCollection(std::string collectionName) : name(std::move(collectionName)) {}

    const std::string& Name() const { return name; }
    std::span<const ItemStack> Stacks() const { return stacks; }
    bool IsEmpty() const { return stacks.empty(); }

    int GetItemAmount(const ItemDefinition& definition) const;

    // Joins a stack of the same definition, unless the item is unique: then each one is a stack of its own. An amount
    // of 0 or less adds nothing.
    void AddItem(const Item& item, int amount);
    void AddItem(const ItemAmount& items);

    // As many as there are, up to the amount, from the last stack back. Gives how many left.
    int RemoveItem(const ItemDefinition& definition, int amount);
    // From that stack, which must be one of these.
    int RemoveItem(std::size_t stackIndex, int amount);
    void RemoveAll();

    // With the definition and the amount that came or went.
    Event<const ItemAmount&> OnAdd;
    Event<const ItemAmount&> OnRemove;
    // After every change.
    Event<> OnUpdate;

private:
    void Changed(Event<const ItemAmount&>& event, const ItemDefinition& definition, int amount);

    std::string name;
    std::vector<ItemStack> stacks;
};

class Inventory : public Component {
public:
    // The first is the main collection, "Default".
    static constexpr std::string_view mainCollectionName = "Default";

    Inventory();

    ItemCollection& MainItemCollection() { return collections.front(); }
    const ItemCollection& MainItemCollection() const { return collections.front(); }

    // None when it has no collection of that name.
    ItemCollection* GetItemCollection(std::string_view name);
    const ItemCollection* GetItemCollection(std::string_view name) const;
    // The one of that name, made if there is none.
    ItemCollection& AddItemCollection(std::string name);

    std::deque<ItemCollection>& Collections() { return collections; }
    const std::deque<ItemCollection>& Collections() const { return collections; }

    // The main collection's amount.
    int GetItemAmount(const ItemDefinition& definition) const { return MainItemCollection().GetItemAmount(definition); }

    // Whenever any of its collections gains items, and whenever any changes.
    Event<ItemCollection&, const ItemAmount&> OnAdd;
    Event<> OnUpdate;

private:
    void Listen(ItemCollection& collection);

    // A deque, so that a collection stays where it is as others are added.
    std::deque<ItemCollection> collections;
};

} // namespace Tolvan
