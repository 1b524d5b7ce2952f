// What an item is: a name, a category and named attributes. An attribute that a definition lacks is looked for in its
// category, then in that category's parent, and so on.
#pragma once

#include "engine/ui/sprite.h"

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace Tolvan {

// One line of a list attribute: a kind that the game numbers, the string key of its name, and a number.
struct ItemAttributeLine {
    int type = 0;
    std::string name;
    float value = 0;

    bool operator==(const ItemAttributeLine&) const = default;
};
using ItemAttributeLines = std::vector<ItemAttributeLine>;

using ItemAttributeValue = std::variant<bool, int, float, std::string, Sprite, ItemAttributeLines>;

class ItemAttributes {
public:
    // None when there is no such attribute, or it holds another type.
    template <class T>
    const T* Find(std::string_view name) const {
        const auto found = values.find(name);
        return found == values.end() ? nullptr : std::get_if<T>(&found->second);
    }

    bool Has(std::string_view name) const { return values.contains(name); }
    void Set(std::string name, ItemAttributeValue value) { values.insert_or_assign(std::move(name), std::move(value)); }
    void Remove(std::string_view name);

    const auto& All() const { return values; }

private:
    std::map<std::string, ItemAttributeValue, std::less<>> values;
};

class ItemCategory {
public:
    std::string name;
    const ItemCategory* parent = nullptr;
    ItemAttributes attributes;

    // This one or one of its parents has that name.
    bool InheritsFrom(std::string_view categoryName) const;

    template <class T>
    const T* Find(std::string_view attribute) const {
        for (const ItemCategory* category = this; category; category = category->parent)
            if (const T* value = category->attributes.Find<T>(attribute)) return value;
        return nullptr;
    }
};

class ItemDefinition {
public:
    // What saved games and recipes hold: written in the table, never derived from its order.
    std::uint32_t id = 0;
    std::string name;
    const ItemCategory* category = nullptr;
    ItemAttributes attributes;
    // Each item of it carries values of its own (its wear), so it never shares a stack.
    bool isUnique = false;

    // Its own, or else its categories'.
    template <class T>
    const T* Find(std::string_view attribute) const {
        if (const T* own = attributes.Find<T>(attribute)) return own;
        return category ? category->Find<T>(attribute) : nullptr;
    }

    template <class T>
    T Get(std::string_view attribute, const T& fallback = {}) const {
        const T* value = Find<T>(attribute);
        return value ? *value : fallback;
    }

    bool InCategory(std::string_view categoryName) const { return category && category->InheritsFrom(categoryName); }

    // The "Icon" attribute, or none.
    Sprite Icon() const { return Get<Sprite>("Icon"); }
    // The "LocName" attribute: a key of "Items Table". Its own name without one.
    std::string LocName() const { return Get<std::string>("LocName", name); }
    float Weight() const { return Get<float>("Weight"); }
};

// The inventory's definition-and-amount pair: what a roll, a reward or a recipe gives.
struct ItemAmount {
    const ItemDefinition* definition = nullptr;
    int amount = 0;

    bool operator==(const ItemAmount&) const = default;
};

} // namespace Tolvan
