// Items, the collections that hold them, and the inventory component that gathers named collections. A plain
// collection has no limit of its own: whatever is added arrives. A slot collection holds one stack in each of its
// slots, and only what fits them.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "kits/inventory/item_definition.h"

#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Tolvan {

class Inventory;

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

    template <class T>
    const T* Find(std::string_view attribute) const {
        if (const T* own = values.Find<T>(attribute)) return own;
        return definition->Find<T>(attribute);
    }

    float GetFloat(std::string_view attribute, float fallback = 0) const { return Get<float>(attribute, fallback); }
    // Its own value, which hides the definition's.
    void SetFloat(std::string name, float value) { values.Set(std::move(name), value); }

    const ItemAttributes& OwnValues() const { return values; }
    ItemAttributes& OwnValues() { return values; }

    // The same definition and the same own values: such items share a stack.
    bool operator==(const Item& other) const;

private:
    const ItemDefinition* definition;
    ItemAttributes values;
};

struct ItemStack {
    Item item;
    int amount = 0;
    // Its place in a slot collection; -1 in a plain one.
    int slot = -1;
};

// What a collection is for, which tells the windows and the notes how to treat what enters it.
enum class CollectionPurpose { None, Main, Equipped, Loadout, Hide };

class ItemCollection {
public:
    explicit ItemCollection(std::string collectionName, CollectionPurpose purpose = CollectionPurpose::None);
    virtual ~ItemCollection() = default;
    ItemCollection(const ItemCollection&) = delete;
    ItemCollection& operator=(const ItemCollection&) = delete;

    const std::string& Name() const { return name; }
    CollectionPurpose Purpose() const { return purpose; }
    // The inventory that holds it, if any.
    Inventory* Owner() const { return owner; }

    // Only stacks with something in them.
    std::span<const ItemStack> Stacks() const { return stacks; }
    bool IsEmpty() const { return stacks.empty(); }

    int GetItemAmount(const ItemDefinition& definition) const;
    // Of items equal to this one.
    int GetItemAmount(const Item& item) const;
    bool HasItem(const ItemDefinition& definition, int amount = 1) const { return GetItemAmount(definition) >= amount; }

    // How many of these it would take: all of them in a plain collection, up to its capacity if it has one.
    virtual int AddableAmount(const Item& item, int amount) const;
    // Room for so many items in all, for those that ask before they add: AddItem still takes whatever it is given, so
    // that nothing that arrives unasked is lost.
    std::optional<int> Capacity() const { return capacity; }
    void SetCapacity(std::optional<int> value) { capacity = value; }
    bool CanAddItem(const Item& item, int amount) const { return amount > 0 && AddableAmount(item, amount) == amount; }

    // Takes what it can and gives how many. Joins a stack of an equal item, unless the item is unique: then each one
    // is a stack of its own. The source, if the items come from another collection, goes out with the inventory's
    // event.
    int AddItem(const Item& item, int amount, const ItemCollection* source = nullptr);
    int AddItem(const ItemAmount& items);

    // As many as there are, up to the amount, from the last stack back. Give how many left.
    int RemoveItem(const ItemDefinition& definition, int amount);
    int RemoveItem(const Item& item, int amount);
    // From that stack, which must be one of these.
    int RemoveStack(std::size_t stackIndex, int amount);
    void RemoveAll();

    // Gives the item of that stack a value of its own (its wear), which the stack keeps as it goes on.
    void SetStackFloat(std::size_t stackIndex, std::string attribute, float value);

    // With the definition and the amount that came or went.
    Event<const ItemAmount&> OnAdd;
    Event<const ItemAmount&> OnRemove;
    // After every change.
    Event<> OnUpdate;

protected:
    // Where the items go: the stack that they join or the new one. Gives how many arrived.
    virtual int Place(const Item& item, int amount);
    int Join(const Item& item, int amount, int slot);
    std::size_t IndexOf(const ItemStack& stack) const { return static_cast<std::size_t>(&stack - stacks.data()); }

private:
    friend class Inventory;

    void Changed(Event<const ItemAmount&>& event, const ItemDefinition& definition, int amount);
    void Updated();

    std::string name;
    std::optional<int> capacity;
    CollectionPurpose purpose;
    Inventory* owner = nullptr;
    std::vector<ItemStack> stacks;
};

// Numbered slots, each for one category of item (or any, when it names none) and holding one stack.
class ItemSlotCollection final : public ItemCollection {
public:
    struct Slot {
        std::string name;
        std::string category;
    };

    ItemSlotCollection(std::string collectionName, std::vector<Slot> slots, CollectionPurpose purpose);

    std::span<const Slot> Slots() const { return slots; }
    std::size_t SlotCount() const { return slots.size(); }
    bool Fits(std::size_t slot, const Item& item) const;

    // None for an empty slot.
    const ItemStack* GetItemAtSlot(std::size_t slot) const;
    // The first empty slot that the item fits, else the first that it fits; none when it fits no slot.
    std::optional<std::size_t> GetTargetSlotIndex(const Item& item) const;

    // Into that slot, when it is empty or holds an equal item that is not unique. Gives how many arrived.
    int AddItemToSlot(const Item& item, int amount, std::size_t slot, const ItemCollection* source = nullptr);
    // The whole stack. Gives how many left.
    int RemoveItemAtSlot(std::size_t slot);

    int AddableAmount(const Item& item, int amount) const override;

private:
    int Place(const Item& item, int amount) override;
    // An empty slot, or one whose stack the item joins.
    std::optional<std::size_t> FreeSlotFor(const Item& item) const;

    std::vector<Slot> slots;
    std::optional<std::size_t> placingSlot;
};

// A stack as a window or an action sees it: the item and amount, and where they are. The collection is there only for
// as long as its inventory is.
struct ItemInfo {
    std::optional<Item> item;
    int amount = 0;
    Ref<Inventory> inventory;
    ItemCollection* collection = nullptr;
    // In the collection's stacks, or -1.
    int stackIndex = -1;

    static ItemInfo Of(const ItemCollection& collection, std::size_t stackIndex);

    explicit operator bool() const { return item.has_value(); }
    // None once its inventory is gone.
    ItemCollection* Collection() const;
    const ItemDefinition* Definition() const { return item ? &item->Definition() : nullptr; }
    ItemInfo WithAmount(int newAmount) const;
};

// What the inventory tells of every arrival: what came, from where, and the stack that it went into.
struct ItemAdded {
    const Item& item;
    int amount = 0;
    ItemCollection& collection;
    const ItemCollection* source = nullptr;
    const ItemStack* stack = nullptr;
};

class Inventory : public Component {
public:
    // The first is the main collection, "Default".
    static constexpr std::string_view mainCollectionName = "Default";

    Inventory();

    ItemCollection& MainItemCollection() { return *collections.front(); }
    const ItemCollection& MainItemCollection() const { return *collections.front(); }

    // None when it has no collection of that name.
    ItemCollection* GetItemCollection(std::string_view name) const;
    ItemSlotCollection* GetSlotCollection(std::string_view name) const;
    // The one of that name, made if there is none.
    ItemCollection& AddItemCollection(std::string name, CollectionPurpose purpose = CollectionPurpose::None);
    ItemSlotCollection& AddSlotCollection(std::string name, std::vector<ItemSlotCollection::Slot> slots,
                                          CollectionPurpose purpose);

    const std::deque<std::unique_ptr<ItemCollection>>& Collections() const { return collections; }

    // The main collection's.
    int GetItemAmount(const ItemDefinition& definition) const { return MainItemCollection().GetItemAmount(definition); }
    // The first stack of that definition, the main collection first; empty when it has none.
    ItemInfo GetItemInfo(const ItemDefinition& definition) const;

    // Whenever any of its collections gains items, and whenever any changes.
    Event<const ItemAdded&> OnAdd;
    Event<> OnUpdate;

private:
    friend class ItemCollection;

    ItemCollection& Adopt(std::unique_ptr<ItemCollection> collection);

    // A deque, so that a collection stays where it is as others are added.
    std::deque<std::unique_ptr<ItemCollection>> collections;
};

// The one way that items go from one collection to another: as many as both the source holds and the destination
// takes, so that nothing is made or lost. Into a slot when one is given. Gives how many went.
int MoveItem(ItemCollection& from, const Item& item, int amount, ItemCollection& to,
             std::optional<std::size_t> slot = std::nullopt);
// From the stack that the info names, while it still holds that item.
int MoveItem(const ItemInfo& info, int amount, ItemCollection& to, std::optional<std::size_t> slot = std::nullopt);

} // namespace Tolvan
