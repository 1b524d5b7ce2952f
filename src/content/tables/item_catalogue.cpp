/*
 * Checks each registered item against what the rest of the game will ask of it, so that a gap in
 * the table shows at startup and not in play. ItemCheck looks at one item: first what all items
 * need, then what its categories add. The strings are looked up in Localization, which must be
 * loaded by then.
 */
#include "content/tables/item_catalogue.h"

#include "content/models/items/items.h"
#include "engine/core/authored_file.h"
#include "kits/inventory/item_register.h"
#include "kits/localization/localization.h"

#include <fmt/format.h>

#include <array>

namespace Tolvan {
namespace {

constexpr std::string_view itemsTable = "Items Table";
constexpr std::string_view otherTable = "Other Table";
// The kinds of equipment bonus that the game adds up: health to stamina.
constexpr int equipmentAttributeKinds = 10;
constexpr std::array consumableValues{"Health", "Mana", "Food", "Water"};

// Holds references only, so the file and the item must outlive it. It is made and run within one
// statement.
class ItemCheck {
public:
    ItemCheck(const AuthoredFile& table, const ItemDefinition& checked) : file(table), item(checked) {}

    void Run() const {
        StringOf("LocName", itemsTable);
        StringOf("Description", itemsTable);
        if (!Model::ItemModel(item.name)) Refuse("has no model");
        if (item.Weight() <= 0) Refuse("weighs nothing");
        // A food must state all four values, but 0 is accepted, since Number asks only that the
        // value is there.
        if (item.InCategory("Food"))
            for (const char* value : consumableValues) Number(value);
        if (item.InCategory("Weapons") || item.InCategory("Armor")) CheckWear();
        if (const auto* lines = item.Find<ItemAttributeLines>("EquipmentAttributes"))
            for (const ItemAttributeLine& line : *lines) {
                // Kinds run from 0 to 9, so 10 is already refused.
                if (line.type < 0 || line.type >= equipmentAttributeKinds) Refuse("has a bonus of no known kind");
                if (!Localization::Instance().Has(otherTable, line.name))
                    Refuse(fmt::format("has a bonus named by no string of {}", otherTable));
            }
        if (item.InCategory("Buildings")) {
            if (!item.Find<std::string>("BuildingPieceName")) Refuse("names no BuildingPieceName");
            Number("PlaceExperience");
        }
    }

private:
    [[noreturn]] void Refuse(std::string_view problem) const { file.Refuse("item " + item.name, problem); }

    // The attribute holds a key, not the text itself, and the key must exist in the string table
    // given.
    void StringOf(std::string_view attribute, std::string_view table) const {
        const auto* key = item.Find<std::string>(attribute);
        if (!key) Refuse(fmt::format("has no {}", attribute));
        if (!Localization::Instance().Has(table, *key))
            Refuse(fmt::format("has a {} that is no string of {}", attribute, table));
    }

    float Number(std::string_view attribute) const {
        const float* value = item.Find<float>(attribute);
        if (!value) Refuse(fmt::format("has no {}", attribute));
        return *value;
    }

    // Each held or worn thing wears on its own, from full.
    void CheckWear() const {
        // Wear is kept for each single thing, which a stack sharing one entry could not do.
        if (!item.isUnique) Refuse("wears, so it must be unique");
        const float most = Number("DurabilityMax");
        // A DurabilityMax of 100 with a Durability of 80 is refused, as is a maximum of 0.
        if (most <= 0 || Number("Durability") != most) Refuse("must start with its Durability at DurabilityMax");
    }

    const AuthoredFile& file;
    const ItemDefinition& item;
};

} // namespace

void CheckItemCatalogue(const ItemRegister& items, const std::filesystem::path& table) {
    // The items come from the register. The file is here to name the place in a refusal.
    const AuthoredFile file(table);
    for (const ItemDefinition& item : items.Definitions()) ItemCheck(file, item).Run();
}

} // namespace Tolvan
