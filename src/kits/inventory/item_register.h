// Every item category and definition of the game, read from one table. Definitions are found by name, as tables and
// rules name them, or by id, as saved games hold them.
//
//     {"categories": [{"name": "Food", "parent": "Items", "attributes": {"Weight": 0.2}}],
//      "items": [{"id": 7, "name": "Berries", "category": "Food", "attributes": {"Icon": "berries", "Food": 8}}]}
//
// An attribute is a flag, a number (always a float), text, or a list of lines such as
// [{"attributeType": 4, "name": "Key_Armor", "value": 3}]. The table gives no "Icon": whoever knows what the items look
// like makes each definition's.
#pragma once

#include "engine/core/service.h"
#include "kits/inventory/item_definition.h"

#include <deque>
#include <filesystem>
#include <functional>

namespace Tolvan {

class AuthoredFile;
struct Json;

class ItemRegister : public Service<ItemRegister> {
public:
    // Gives a definition its "Icon", or none.
    using IconMaker = std::function<Sprite(const ItemDefinition&)>;

    // Throws StartupError, naming the file and the entry, for a table with anything wrong in it. Without an icon
    // maker the items have no icons.
    explicit ItemRegister(const std::filesystem::path& table, const IconMaker& makeIcon = {});

    // None for a name or id that no definition has.
    const ItemDefinition* Find(std::string_view name) const;
    const ItemDefinition* FindById(std::uint32_t id) const;
    const ItemCategory* FindCategory(std::string_view name) const;

    // In the order of the table.
    const std::deque<ItemDefinition>& Definitions() const { return definitions; }
    const std::deque<ItemCategory>& Categories() const { return categories; }

    // Throws StartupError, naming the file and the entry, unless the table has a definition of that name. For the
    // other tables that name items.
    const ItemDefinition& Expect(const AuthoredFile& file, const Json& name, std::string_view entry) const;

private:
    void ReadCategories(const AuthoredFile& file);
    void ReadItems(const AuthoredFile& file);
    ItemAttributes ReadAttributes(const AuthoredFile& file, const Json& attributes, const std::string& entry) const;

    std::deque<ItemCategory> categories;
    std::deque<ItemDefinition> definitions;
};

} // namespace Tolvan
