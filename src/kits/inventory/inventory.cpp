/*
 * Keeps items as stacks and carries out their additions, removals and moves. AddItem lets the
 * virtual Place choose the stacks and then raises the events; the removals change the stacks first
 * and raise theirs afterwards. Move joins the two: it settles an amount that both ends can handle,
 * takes it out, then puts it in. Pointers and indexes to stacks hold only until the next change,
 * because the stacks lie in a vector and emptied ones are erased at once.
 */
#include "kits/inventory/inventory.h"

#include "engine/core/failure.h"

#include <algorithm>
#include <limits>
#include <ranges>

namespace Tolvan {
namespace {

bool SameAttributes(const ItemAttributes& a, const ItemAttributes& b) {
    // Compares pair by pair in the order that All() gives, so a difference in names, values, count
    // or order makes the sets unequal.
    return std::ranges::equal(a.All(), b.All(),
                              [](const auto& x, const auto& y) { return x.first == y.first && x.second == y.second; });
}

} // namespace

bool Item::operator==(const Item& other) const {
    // Definitions are compared by address: two separate ones with the same contents are different
    // items.
    return definition == other.definition && SameAttributes(values, other.values);
}

ItemCollection::ItemCollection(std::string collectionName, CollectionPurpose collectionPurpose)
    : name(std::move(collectionName)), purpose(collectionPurpose) {}

int ItemCollection::GetItemAmount(const ItemDefinition& definition) const {
    int total = 0;
    for (const ItemStack& stack : stacks)
        if (&stack.item.Definition() == &definition) total += stack.amount;
    return total;
}

int ItemCollection::GetItemAmount(const Item& item) const {
    int total = 0;
    for (const ItemStack& stack : stacks)
        if (stack.item == item) total += stack.amount;
    return total;
}

int ItemCollection::AddableAmount(const Item&, int amount) const {
    if (!capacity) return std::max(amount, 0);
    int held = 0;
    for (const ItemStack& stack : stacks) held += stack.amount;
    // With a capacity of 10, 8 held and 5 asked, 2 fit. AddItem ignores the capacity, so 12 may be
    // held; the room is then -2 and the clamp gives 0. The last max keeps the upper bound from
    // falling below 0 for a negative amount, which std::clamp does not allow.
    return std::clamp(std::min(amount, *capacity - held), 0, std::max(amount, 0));
}

// Raises nothing when nothing was placed. Otherwise the stacks are already changed when the events
// go out: the inventory's OnAdd, this collection's OnAdd, then OnUpdate of both.
int ItemCollection::AddItem(const Item& item, int amount, const ItemCollection* source) {
    if (amount <= 0) return 0;
    const int added = Place(item, amount);
    if (added <= 0) return 0;
    if (owner) {
        // Unique items each have a stack of their own, and the last one made is where the last of them went.
        const auto joined = std::ranges::find(stacks | std::views::reverse, item, &ItemStack::item);
        // The stack is passed as a pointer into the vector, so a listener that changes this
        // collection must not use it afterwards.
        owner->OnAdd.Raise({item, added, *this, source, joined == stacks.rend() ? nullptr : &*joined});
    }
    Changed(OnAdd, item.Definition(), added);
    return added;
}

int ItemCollection::AddItem(const ItemAmount& items) {
    Require(items.definition != nullptr, "an item without a definition");
    // The item is made fresh from its definition, so it can join only a stack whose item has no
    // values of its own.
    return AddItem(Item(*items.definition), items.amount);
}

int ItemCollection::Place(const Item& item, int amount) {
    // Slot -1 lets Join match an equal stack wherever it is, and marks a new one as having no
    // slot.
    return Join(item, amount, -1);
}

// Puts items into the stacks without checking capacity or fit and without raising events; those
// are the callers' work. A slot of 0 or more limits the match to the stack in that slot.
int ItemCollection::Join(const Item& item, int amount, int slot) {
    if (item.Definition().isUnique) {
        for (int i = 0; i < amount; ++i) stacks.push_back({item, 1, slot});
        return amount;
    }
    const auto same = std::ranges::find_if(
        stacks, [&](const ItemStack& stack) { return stack.item == item && (slot < 0 || stack.slot == slot); });
    if (same == stacks.end()) {
        stacks.push_back({item, amount, slot});
        return amount;
    }
    // A stack stops at the largest amount that it can count, which only a saved game comes near.
    const int joined = std::min(amount, std::numeric_limits<int>::max() - same->amount);
    // The room is found by subtraction, as adding first could overflow. With room for 3 and 5
    // asked, 3 join and the caller is told 3.
    same->amount += joined;
    return joined;
}

int ItemCollection::RemoveItem(const ItemDefinition& definition, int amount) {
    int removed = 0;
    // Going backwards, an erase shifts only stacks already visited. The test comes before the
    // decrement, so the unsigned index is never used after wrapping. From stacks of 4 and 3,
    // removing 5 takes the whole last stack and 2 of the first, leaving 2.
    for (std::size_t i = stacks.size(); i-- > 0 && removed < amount;) {
        if (&stacks[i].item.Definition() != &definition) continue;
        const int taken = std::min(stacks[i].amount, amount - removed);
        removed += taken;
        stacks[i].amount -= taken;
        if (stacks[i].amount == 0) stacks.erase(stacks.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // One event carries the total, however many stacks it came from.
    if (removed > 0) Changed(OnRemove, definition, removed);
    return removed;
}

// The item must not be a reference into these stacks: an erase would shift another item into its
// place while the loop still compares with it. Move passes a copy for this reason.
int ItemCollection::RemoveItem(const Item& item, int amount) {
    int removed = 0;
    for (std::size_t i = stacks.size(); i-- > 0 && removed < amount;) {
        if (stacks[i].item != item) continue;
        const int taken = std::min(stacks[i].amount, amount - removed);
        removed += taken;
        stacks[i].amount -= taken;
        if (stacks[i].amount == 0) stacks.erase(stacks.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (removed > 0) Changed(OnRemove, item.Definition(), removed);
    return removed;
}

int ItemCollection::RemoveStack(std::size_t stackIndex, int amount) {
    Require(stackIndex < stacks.size(), "no such stack");
    ItemStack& stack = stacks[stackIndex];
    // Fetched before the erase, after which the stack reference is no longer valid; the definition
    // itself lies outside the stacks.
    const ItemDefinition& definition = stack.item.Definition();
    // A negative amount becomes 0 and too large a one becomes the whole stack.
    const int removed = std::clamp(amount, 0, stack.amount);
    if (removed == 0) return 0;
    stack.amount -= removed;
    if (stack.amount == 0) stacks.erase(stacks.begin() + static_cast<std::ptrdiff_t>(stackIndex));
    Changed(OnRemove, definition, removed);
    return removed;
}

void ItemCollection::RemoveAll() {
    while (!stacks.empty()) RemoveStack(stacks.size() - 1, stacks.back().amount);
}

void ItemCollection::SetStackFloat(std::size_t stackIndex, std::string attribute, float value) {
    Require(stackIndex < stacks.size(), "no such stack");
    // The whole stack takes the value, and no amount changes, so only OnUpdate follows. Equality
    // includes own values, so items without this value no longer join the stack.
    stacks[stackIndex].item.SetFloat(std::move(attribute), value);
    Updated();
}

void ItemCollection::Changed(Event<const ItemAmount&>& event, const ItemDefinition& definition, int amount) {
    event.Raise({&definition, amount});
    Updated();
}

void ItemCollection::Updated() {
    OnUpdate.Raise();
    if (owner) owner->OnUpdate.Raise();
}

ItemSlotCollection::ItemSlotCollection(std::string collectionName, std::vector<Slot> collectionSlots,
                                       CollectionPurpose purpose)
    : ItemCollection(std::move(collectionName), purpose), slots(std::move(collectionSlots)) {}

bool ItemSlotCollection::Fits(std::size_t slot, const Item& item) const {
    // A slot number past the end fits nothing, which spares callers a range check.
    return slot < slots.size() && (slots[slot].category.empty() || item.Definition().InCategory(slots[slot].category));
}

const ItemStack* ItemSlotCollection::GetItemAtSlot(std::size_t slot) const {
    // Stacks are not sorted by slot, so the number is looked up in each stack and is not an index.
    const auto found = std::ranges::find(Stacks(), static_cast<int>(slot), &ItemStack::slot);
    return found == Stacks().end() ? nullptr : &*found;
}

std::optional<std::size_t> ItemSlotCollection::GetTargetSlotIndex(const Item& item) const {
    // A slot whose stack the item can join counts as free too. If none is free, the answer is an
    // occupied slot that the caller must clear first: with two fitting slots, the first full and
    // the second empty, it is 1; with both full of other items, it is 0.
    if (const auto free = FreeSlotFor(item)) return free;
    for (std::size_t slot = 0; slot < slots.size(); ++slot)
        if (Fits(slot, item)) return slot;
    return std::nullopt;
}

std::optional<std::size_t> ItemSlotCollection::FreeSlotFor(const Item& item) const {
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        if (!Fits(slot, item)) continue;
        const ItemStack* held = GetItemAtSlot(slot);
        // The lowest number wins, so an empty slot 0 is taken before an equal stack in slot 1 is
        // joined.
        if (!held || (held->item == item && !item.Definition().isUnique)) return slot;
    }
    return std::nullopt;
}

int ItemSlotCollection::AddableAmount(const Item& item, int amount) const {
    // For an item that is not unique, one free slot is enough for the whole amount. For a unique
    // one the empty fitting slots are counted: 3 asked with 2 empty gives 2.
    if (amount <= 0 || !FreeSlotFor(item)) return 0;
    // A unique item takes a slot for each one.
    if (!item.Definition().isUnique) return amount;
    int free = 0;
    for (std::size_t slot = 0; slot < slots.size(); ++slot)
        if (Fits(slot, item) && !GetItemAtSlot(slot)) ++free;
    return std::min(amount, free);
}

int ItemSlotCollection::AddItemToSlot(const Item& item, int amount, std::size_t slot, const ItemCollection* source) {
    if (!Fits(slot, item)) return 0;
    const ItemStack* held = GetItemAtSlot(slot);
    if (held && (held->item != item || item.Definition().isUnique)) return 0;
    // AddItem calls Place, which reads this and skips its own search, so a chosen slot goes
    // through the same events as other additions. The reset afterwards lets later additions search
    // again.
    placingSlot = slot;
    const int added = AddItem(item, item.Definition().isUnique ? std::min(amount, 1) : amount, source);
    placingSlot.reset();
    return added;
}

int ItemSlotCollection::RemoveItemAtSlot(std::size_t slot) {
    const ItemStack* held = GetItemAtSlot(slot);
    return held ? RemoveStack(IndexOf(*held), held->amount) : 0;
}

int ItemSlotCollection::Place(const Item& item, int amount) {
    if (placingSlot) return Join(item, amount, static_cast<int>(*placingSlot));
    int placed = 0;
    // The search is repeated because each Join fills a slot. Three unique items with two empty
    // slots are placed one by one, then the search fails and 2 is returned.
    while (placed < amount) {
        const auto slot = FreeSlotFor(item);
        if (!slot) break;
        const int count = item.Definition().isUnique ? 1 : amount - placed;
        placed += Join(item, count, static_cast<int>(*slot));
    }
    return placed;
}

// The index must be valid, as it is not checked. The item and amount are copies, so later changes
// to the stack do not show in the info.
ItemInfo ItemInfo::Of(const ItemCollection& collection, std::size_t stackIndex) {
    const ItemStack& stack = collection.Stacks()[stackIndex];
    ItemInfo info{stack.item, stack.amount, {}, const_cast<ItemCollection*>(&collection), static_cast<int>(stackIndex)};
    // For a collection outside an inventory this stays empty, so Collection() gives null and
    // MoveItem with this info moves nothing.
    if (collection.Owner()) info.inventory = *collection.Owner();
    return info;
}

ItemCollection* ItemInfo::Collection() const {
    // The bare pointer cannot tell whether its collection still exists, so the reference to the
    // inventory that owns it is asked instead.
    return inventory ? collection : nullptr;
}

ItemInfo ItemInfo::WithAmount(int newAmount) const {
    ItemInfo copy = *this;
    copy.amount = newAmount;
    return copy;
}

// Made first, so that the front of the list is the main collection from the start.
Inventory::Inventory() {
    AddItemCollection(std::string(mainCollectionName), CollectionPurpose::Main);
}

ItemCollection* Inventory::GetItemCollection(std::string_view name) const {
    const auto found = std::ranges::find(collections, name, &ItemCollection::Name);
    return found == collections.end() ? nullptr : found->get();
}

ItemSlotCollection* Inventory::GetSlotCollection(std::string_view name) const {
    // Null also when the name belongs to a plain collection.
    return dynamic_cast<ItemSlotCollection*>(GetItemCollection(name));
}

ItemCollection& Inventory::AddItemCollection(std::string name, CollectionPurpose purpose) {
    // An existing collection keeps its purpose; the one given here is then ignored.
    if (ItemCollection* existing = GetItemCollection(name)) return *existing;
    return Adopt(std::make_unique<ItemCollection>(std::move(name), purpose));
}

ItemSlotCollection& Inventory::AddSlotCollection(std::string name, std::vector<ItemSlotCollection::Slot> slots,
                                                 CollectionPurpose purpose) {
    // Unlike AddItemCollection, a name in use is not accepted, since the collection found could be
    // plain or have other slots.
    Require(!GetItemCollection(name), "two collections of one name");
    return static_cast<ItemSlotCollection&>(
        Adopt(std::make_unique<ItemSlotCollection>(std::move(name), std::move(slots), purpose)));
}

ItemCollection& Inventory::Adopt(std::unique_ptr<ItemCollection> collection) {
    // The owner is what makes a collection's changes reach the inventory's own events.
    collection->owner = this;
    return *collections.emplace_back(std::move(collection));
}

ItemInfo Inventory::GetItemInfo(const ItemDefinition& definition) const {
    for (const auto& collection : collections) {
        // Collections are searched in the order they were added. Own values are ignored here, so
        // the stack found may hold a worn item as well as a plain one.
        const auto stacks = collection->Stacks();
        const auto found =
            std::ranges::find(stacks, &definition, [](const ItemStack& stack) { return &stack.item.Definition(); });
        if (found != stacks.end()) return ItemInfo::Of(*collection, static_cast<std::size_t>(found - stacks.begin()));
    }
    return {};
}

namespace {

int Move(ItemCollection& from, std::optional<std::size_t> stackIndex, const Item& item, int amount, ItemCollection& to,
         std::optional<std::size_t> slot) {
    // Within one collection only a move to a named slot has meaning.
    if (&from == &to && !slot) return 0;
    auto* slots = dynamic_cast<ItemSlotCollection*>(&to);
    // With a stack named, only that stack counts: from 4 in it and 9 equal items in all, a request
    // for 6 gives 4; without one it gives 6.
    int count = std::min(amount, stackIndex ? from.Stacks()[*stackIndex].amount : from.GetItemAmount(item));
    if (slot) {
        if (!slots || !slots->Fits(*slot, item)) return 0;
        const ItemStack* held = slots->GetItemAtSlot(*slot);
        // These are the conditions of AddItemToSlot, tested before anything is taken out, so that
        // a refused move leaves the source as it was.
        if (held && (held->item != item || item.Definition().isUnique)) return 0;
        if (item.Definition().isUnique) count = std::min(count, 1);
    } else {
        // The destination's capacity is applied here, because AddItem would not hold to it.
        count = std::min(count, to.AddableAmount(item, count));
    }
    if (count <= 0) return 0;
    // Taken out first, so that a move between two slots of one collection sees the first slot free; and from a copy,
    // since the item given may be the one in the stack that the removal erases.
    const Item moved = item; // NOLINT(performance-unnecessary-copy-initialization)
    // The source raises its removal events inside this call, when the items are in neither
    // collection.
    const int taken = stackIndex ? from.RemoveStack(*stackIndex, count) : from.RemoveItem(moved, count);
    Require(taken == count, "a move lost items on the way");
    const int arrived = slot ? slots->AddItemToSlot(moved, count, *slot, &from) : to.AddItem(moved, count, &from);
    Require(arrived == count, "a move lost items on the way");
    return count;
}

} // namespace

// Takes from equal stacks, the last first, and may empty several of them.
int MoveItem(ItemCollection& from, const Item& item, int amount, ItemCollection& to, std::optional<std::size_t> slot) {
    return Move(from, std::nullopt, item, amount, to, slot);
}

int MoveItem(const ItemInfo& info, int amount, ItemCollection& to, std::optional<std::size_t> slot) {
    ItemCollection* from = info.Collection();
    if (!from || !info.item) return 0;
    // The stack that the info names, if it still holds that item; else any equal one.
    std::optional<std::size_t> stack;
    // Stacks shift when one is erased, so the index may now be past the end or name another item.
    // Either way the stack stays unset and Move works by equality.
    if (info.stackIndex >= 0 && static_cast<std::size_t>(info.stackIndex) < from->Stacks().size() &&
        from->Stacks()[static_cast<std::size_t>(info.stackIndex)].item == *info.item)
        stack = static_cast<std::size_t>(info.stackIndex);
    return Move(*from, stack, *info.item, amount, to, slot);
}

} // namespace Tolvan
