/*
 * Turns talents.json into TalentTables, refusing the file at the first entry that breaks a rule.
 * ReadTalents walks the list, ReadTalent fills one talent and ReadLevels its levels. All of them
 * read fields through Row, which pairs a JSON object with the name that a refusal shows.
 * Localization must be loaded beforehand, because text keys are looked up while reading.
 */
#include "content/tables/talents.h"

#include "engine/core/enum_names.h"
#include "kits/localization/localization.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Tolvan {
namespace {

constexpr std::string_view otherTable = "Other Table";

// One row of the table, which every fault names.
struct Row {
    // File and json are only references, so a Row must not outlive the AuthoredFile it reads from.
    const AuthoredFile& file;
    const Json& json;
    std::string name;

    [[noreturn]] void Refuse(std::string_view field, std::string_view problem) const {
        file.Refuse(fmt::format("{} {}", name, field), problem);
    }

    const std::string& Text(std::string_view field) const {
        return file.Expect<std::string>(json[field], fmt::format("{} {}", name, field));
    }

    // The range test comes before the cast, so a number too large for int is refused rather than
    // cut short. The limit itself is allowed: with least 1, 1 passes and 0 does not.
    int Integer(std::string_view field, int least) const {
        const std::optional<std::int64_t> number = json[field].AsInteger();
        if (!number || !std::in_range<int>(*number) || *number < least)
            Refuse(field, fmt::format("is no whole number from {}", least));
        return static_cast<int>(*number);
    }

    float Bonus(std::string_view field) const {
        const std::optional<double> number = json[field].AsNumber();
        if (!number || !std::isfinite(*number) || *number < 0) Refuse(field, "is no number from 0");
        return static_cast<float>(*number);
    }

    // Returns the key, not the text it stands for; the lookup only proves that the string exists.
    const std::string& OtherKey(std::string_view field) const {
        const std::string& key = Text(field);
        if (!Localization::Instance().Has(otherTable, key))
            Refuse(field, fmt::format("names no string of {}", otherTable));
        return key;
    }
};

std::vector<AttributeLevelData> ReadLevels(const Row& talent) {
    std::vector<AttributeLevelData> levels;
    for (const Json& json : talent.file.Expect<Json::List>(talent.json["levelsData"], talent.name + " levelsData")) {
        // The name counts from 1, before the level is added, so the second level of the first
        // talent is refused as "talent 1 level 2".
        const Row level{talent.file, json, fmt::format("{} level {}", talent.name, levels.size() + 1)};
        const AttributeLevelData& read = levels.emplace_back(AttributeLevelData{
            .openPlayerLevel = level.Integer("openPlayerLevel", 1), .attributeBonus = level.Bonus("attributeBonus")});
        // The level just read is already in the list, so size() - 2 is the one before it, and the
        // first level has nothing to compare with. Equal values pass: 1, 3, 3 is accepted, while
        // 1, 3, 2 is refused at level 3.
        if (levels.size() > 1 && read.openPlayerLevel < levels[levels.size() - 2].openPlayerLevel)
            level.Refuse("openPlayerLevel", "opens before the level below it");
    }
    if (levels.empty()) talent.Refuse("levelsData", "is empty");
    return levels;
}

AttributeLevelsData ReadTalent(const Row& talent, const std::filesystem::path& iconsFolder) {
    const std::optional<AttributeType> type = EnumFromName<AttributeType>(talent.Text("attributeType"));
    if (!type) talent.Refuse("attributeType", "names no talent");
    const std::string& icon = talent.Text("Icon");
    if (!std::filesystem::exists(iconsFolder / (icon + ".svg"))) talent.Refuse("Icon", "names no icon");
    return {.attributeType = *type,
            .Icon = Sprite::Icon(icon),
            .name = talent.OtherKey("name"),
            .valueName = talent.OtherKey("valueName"),
            .description = talent.OtherKey("description"),
            .levelsData = ReadLevels(talent)};
}

bool Has(const std::vector<AttributeLevelsData>& talents, AttributeType type) {
    return std::ranges::find(talents, type, &AttributeLevelsData::attributeType) != talents.end();
}

} // namespace

TalentTables ReadTalents(const AuthoredFile& file, const std::filesystem::path& iconsFolder) {
    const Row root{file, file.Root(), "talents"};
    TalentTables tables{.resetOnePointPrice = root.Integer("resetOnePointPrice", 0)};
    for (const Json& json : file.Expect<Json::List>(file.Root()["talents"], "talents")) {
        const Row talent{file, json, fmt::format("talent {}", tables.talents.size() + 1)};
        const AttributeLevelsData read = ReadTalent(talent, iconsFolder);
        // Has compares with the talents already stored, so this test must come before push_back,
        // or every talent would find itself.
        if (Has(tables.talents, read.attributeType)) talent.Refuse("attributeType", "comes twice");
        tables.talents.push_back(read);
    }
    // The window opens on it.
    if (!Has(tables.talents, AttributeType::Health)) file.Refuse("talents", "have no Health");
    return tables;
}

} // namespace Tolvan
