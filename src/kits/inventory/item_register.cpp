/*
 * Reads the table once, in the constructor, and answers lookups by searching from the front.
 * Categories are read before items because items point to them, and both readers leave their
 * attributes to ReadAttributes and use the public lookups to detect duplicates. Whatever is wrong
 * ends in Refuse, and the code after such a call relies on it not returning. Icons come last, made
 * from finished definitions.
 */
#include "kits/inventory/item_register.h"

#include "engine/core/authored_file.h"

#include <algorithm>
#include <utility>

namespace Tolvan {
namespace {

constexpr std::string_view iconAttribute = "Icon";

// The result points into the deque. Adding at the end of a deque moves no element, so pointers to
// parents and categories stay valid while the table is still being read; a vector would break them
// when it grows.
template <class T>
const T* Named(const std::deque<T>& all, std::string_view name) {
    const auto found = std::ranges::find(all, name, &T::name);
    return found == all.end() ? nullptr : &*found;
}

} // namespace

ItemRegister::ItemRegister(const std::filesystem::path& table, const IconMaker& makeIcon) {
    const AuthoredFile file(table);
    ReadCategories(file);
    ReadItems(file);
    // Calling an empty std::function would throw.
    if (!makeIcon) return;
    // The maker sees each definition with its category and attributes in place. A sprite that
    // tests false is not stored, so Icon() then gives a default Sprite.
    for (ItemDefinition& definition : definitions)
        if (Sprite icon = makeIcon(definition)) definition.attributes.Set(std::string(iconAttribute), std::move(icon));
}

const ItemDefinition* ItemRegister::Find(std::string_view name) const {
    return Named(definitions, name);
}

const ItemDefinition* ItemRegister::FindById(std::uint32_t id) const {
    const auto found = std::ranges::find(definitions, id, &ItemDefinition::id);
    return found == definitions.end() ? nullptr : &*found;
}

const ItemCategory* ItemRegister::FindCategory(std::string_view name) const {
    return Named(categories, name);
}

const ItemDefinition& ItemRegister::Expect(const AuthoredFile& file, const Json& name, std::string_view entry) const {
    const ItemDefinition* definition = Find(file.Expect<std::string>(name, entry));
    if (!definition) file.Refuse(entry, "names no item");
    return *definition;
}

void ItemRegister::ReadCategories(const AuthoredFile& file) {
    for (const Json& row : file.Expect<Json::List>(file.Root()["categories"], "categories")) {
        const auto& name = file.Expect<std::string>(row["name"], "a category's name");
        const std::string entry = "category " + name;
        // Checked before the row is added, or it would find itself.
        if (FindCategory(name)) file.Refuse(entry, "comes twice");
        const ItemCategory* parent = nullptr;
        if (const Json* parentName = row.Find("parent")) {
            // Only categories already read can be found. So no category can be its own ancestor,
            // and the loops that climb the parents are sure to end.
            parent = FindCategory(file.Expect<std::string>(*parentName, entry + " parent"));
            if (!parent) file.Refuse(entry, "has a parent that is not listed before it");
        }
        categories.push_back({name, parent, ReadAttributes(file, row["attributes"], entry)});
    }
}

void ItemRegister::ReadItems(const AuthoredFile& file) {
    for (const Json& row : file.Expect<Json::List>(file.Root()["items"], "items")) {
        const auto& name = file.Expect<std::string>(row["name"], "an item's name");
        const std::string entry = "item " + name;
        const std::optional<std::int64_t> id = row["id"].AsInteger();
        // The range is checked on the 64-bit value, since the casts below would turn 4294967296
        // into 0 and -1 into 4294967295.
        if (!id || !std::in_range<std::uint32_t>(*id)) file.Refuse(entry, "has no id that fits 32 bits");
        if (Find(name)) file.Refuse(entry, "comes twice");
        if (FindById(static_cast<std::uint32_t>(*id))) file.Refuse(entry, "shares its id with another item");
        const ItemCategory* category = FindCategory(file.Expect<std::string>(row["category"], entry + " category"));
        if (!category) file.Refuse(entry, "names no listed category");
        const Json* unique = row.Find("unique");
        // Without a "unique" entry the pointer is null, the && stops there, and the item is not
        // unique.
        definitions.push_back({.id = static_cast<std::uint32_t>(*id),
                               .name = name,
                               .category = category,
                               .attributes = ReadAttributes(file, row["attributes"], entry),
                               .isUnique = unique && file.Expect<bool>(*unique, entry + " unique")});
    }
}

ItemAttributes ItemRegister::ReadAttributes(const AuthoredFile& file, const Json& attributes,
                                            const std::string& entry) const {
    ItemAttributes read;
    // A value that holds nothing means no attributes, and is not refused.
    if (attributes.As<std::monostate>()) return read;
    for (const JsonMember& member : file.Expect<Json::Members>(attributes, entry + " attributes")) {
        const std::string where = entry + " attribute " + member.key;
        if (member.key == iconAttribute) {
            file.Refuse(where, "is made from the item, not read from the table");
        } else if (const auto number = member.value.AsNumber()) {
            // Whole numbers become floats too: 8 is stored as 8.0f, so Find<float> finds it and
            // Find<int> gives null.
            read.Set(member.key, static_cast<float>(*number));
        } else if (const bool* flag = member.value.As<bool>()) {
            read.Set(member.key, *flag);
        } else if (const auto* list = member.value.As<Json::List>()) {
            ItemAttributeLines lines;
            for (const Json& line : *list) {
                const std::optional<std::int64_t> type = line["attributeType"].AsInteger();
                const std::optional<double> value = line["value"].AsNumber();
                if (!type || !value) file.Refuse(where, "needs an attributeType and a value on each line");
                lines.push_back({static_cast<int>(*type), file.Expect<std::string>(line["name"], where + " name"),
                                 static_cast<float>(*value)});
            }
            // An empty list is still stored, as an attribute with no lines.
            read.Set(member.key, std::move(lines));
        } else {
            // Text is the last kind accepted; whatever else arrives here fails in Expect.
            read.Set(member.key, file.Expect<std::string>(member.value, where));
        }
    }
    return read;
}

} // namespace Tolvan
