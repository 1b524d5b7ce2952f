// The commands that a window offers for a selected item. A set lists them in the order that its panel shows them, the
// main one first; each category of item has its set, which its subcategories share unless they have their own.
#pragma once

#include "engine/core/component.h"
#include "kits/inventory/inventory.h"

#include <map>

namespace Tolvan {

// Whoever uses the items: the component on the player that actions act for.
class ItemUser final : public Component {
public:
    Ref<Inventory> inventory;
};

class ItemAction {
public:
    explicit ItemAction(std::string displayName) : name(std::move(displayName)) {}
    virtual ~ItemAction() = default;

    const std::string& Name() const { return name; }
    bool IsInitialized() const { return initialized; }

    // Once, unless forced: before the panel first asks.
    virtual void Initialize(bool force);
    virtual bool CanInvoke(const ItemInfo& itemInfo, ItemUser& user) = 0;
    virtual void Invoke(const ItemInfo& itemInfo, ItemUser& user) = 0;

protected:
    void SetName(std::string displayName) { name = std::move(displayName); }

private:
    std::string name;
    bool initialized = false;
};

using ItemActionSet = std::vector<std::unique_ptr<ItemAction>>;

// The sets of one kind of window, by item category.
class ItemActionSets final : public Component {
public:
    void Add(std::string category, ItemActionSet actions) {
        sets.insert_or_assign(std::move(category), std::move(actions));
    }
    // The set of the nearest category of the item that has one; none when no category has.
    ItemActionSet* For(const ItemDefinition& definition);

private:
    std::map<std::string, ItemActionSet, std::less<>> sets;
};

} // namespace Tolvan
