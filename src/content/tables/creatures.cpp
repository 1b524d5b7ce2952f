/*
 * Turns the creatures table into the numbers of each enemy kind, stopping at the first fault.
 * ReadCreatures walks the rows, ReadCreature checks and fills one of them, and a last pass over
 * the ids proves that no kind was left out, which is what lets CreatureTable::Of look up without a
 * check. Each kind points into the LootTables passed in, so those must outlive the result and stay
 * in place.
 */
#include "content/tables/creatures.h"

#include "content/tables/store_tables.h"
#include "engine/core/authored_file.h"
#include "engine/core/enum_names.h"

#include <fmt/format.h>

namespace Tolvan {
namespace {

// The position of the text in names becomes the enum's value, so the names must stand in the
// enum's order: "Hunter" is at index 2 and gives Temper::Hunter. The match is exact, capitals
// included.
template <class T, std::size_t N>
T Choice(const AuthoredFile& file, const Json& row, std::string_view field, const std::string& entry,
         const std::array<std::string_view, N>& names) {
    const auto& text = file.Expect<std::string>(row[field], fmt::format("{} {}", entry, field));
    for (std::size_t index = 0; index < N; ++index)
        if (names[index] == text) return T(static_cast<int>(index));
    file.Refuse(fmt::format("{} {}", entry, field), "names no such choice");
}

// Zero passes here. A field that must be above it needs a check of its own, as health has in
// ReadCreature.
float Number(const AuthoredFile& file, const Json& row, std::string_view field, const std::string& entry) {
    const std::optional<double> number = row[field].AsNumber();
    if (!number || *number < 0) file.Refuse(fmt::format("{} {}", entry, field), "is no number of 0 or more");
    return static_cast<float>(*number);
}

constexpr std::array<std::string_view, 5> temperNames{"Timid", "Neutral", "Hunter", "Ranged", "Boss"};
constexpr std::array<std::string_view, 3> attackNames{"Melee", "Archer", "Mage"};

CreatureNumbers ReadCreature(const AuthoredFile& file, const Json& row, const LootTables& loot) {
    const auto& name = file.Expect<std::string>(row["name"], "creature name");
    // None and Player are names of the enum too, so they are turned away by hand.
    const std::optional<TargetID> kind = EnumFromName<TargetID>(name);
    if (!kind || *kind == TargetID::None || *kind == TargetID::Player) file.Refuse(name, "is no kind of enemy");
    const auto& groupName = file.Expect<std::string>(row["group"], name + " group");
    const std::optional<GroupID> group = EnumFromName<GroupID>(groupName);
    if (!group || *group == GroupID::None || *group == GroupID::Player) file.Refuse(name + " group", "is no group");
    const auto& lootName = file.Expect<std::string>(row["loot"], name + " loot");
    const RandomLootSettings* table = loot.Find(lootName);
    if (!table) file.Refuse(name + " loot", "names no loot table");
    const float health = Number(file, row, "health", name);
    if (health <= 0) file.Refuse(name + " health", "must be above 0");
    return {.kind = *kind,
            .group = *group,
            .temper = Choice<Temper>(file, row, "temper", name, temperNames),
            .attack = Choice<AttackKind>(file, row, "attack", name, attackNames),
            .health = health,
            .armor = Number(file, row, "armor", name),
            .damage = Number(file, row, "damage", name),
            .attackRange = Number(file, row, "attackRange", name),
            .sightRange = Number(file, row, "sightRange", name),
            .experience = static_cast<int>(Number(file, row, "experience", name)),
            .helpRadius = Number(file, row, "helpRadius", name),
            .aimHeight = Number(file, row, "aimHeight", name),
            .loot = table};
}

} // namespace

CreatureTable ReadCreatures(const AuthoredFile& file, const LootTables& loot) {
    CreatureTable table{.bodySeconds = Number(file, file.Root(), "bodySeconds", "bodySeconds")};
    for (const Json& row : file.Expect<Json::List>(file.Root()["creatures"], "creatures")) {
        CreatureNumbers creature = ReadCreature(file, row, loot);
        // emplace keeps the first entry and reports false for a second of the same kind, so a
        // repeated row is refused and not silently dropped.
        if (!table.kinds.emplace(creature.kind, creature).second) file.Refuse(EnumName(creature.kind), "comes twice");
    }
    // This counts through the ids, so the enemies must stay without gaps between Boar and
    // SkeletonMiner. A kind added after the last is demanded only once the bound is moved to it.
    for (auto id = static_cast<int>(TargetID::Boar); id <= static_cast<int>(TargetID::SkeletonMiner); ++id)
        if (!table.kinds.contains(TargetID(id))) file.Refuse(EnumName(TargetID(id)), "is missing");
    return table;
}

} // namespace Tolvan
