/*
 * Reads the steps between levels into a dictionary keyed by the level reached. The rows must come
 * in order from 2, so a gap, a repeat or a swap stops the reading at that row.
 */
#include "content/tables/levels.h"

#include <fmt/format.h>

namespace Tolvan {
namespace {

// The number is read in 64 bits and compared before it is narrowed, so 3000000000 is refused and
// does not wrap to a negative count.
int Count(const AuthoredFile& file, const Json& row, std::string_view field, const std::string& entry, int least) {
    const std::optional<std::int64_t> number = row[field].AsInteger();
    const std::string name = fmt::format("{} {}", entry, field);
    if (!number) file.Refuse(name, "is no whole number");
    if (*number < least || *number > std::numeric_limits<int>::max()) file.Refuse(name, "is out of range");
    return static_cast<int>(*number);
}

} // namespace

LevelInfoDictionary ReadLevels(const AuthoredFile& file) {
    LevelInfoDictionary levels;
    int expected = 2;
    for (const Json& row : file.Expect<Json::List>(file.Root()["levels"], "levels")) {
        const std::string entry = fmt::format("level {}", expected);
        // A table that starts with level 3 is refused as "level 2", the one that was due.
        if (Count(file, row, "level", entry, 0) != expected) file.Refuse(entry, "is missing or out of order");
        const std::optional<double> health = row["healthPoints"].AsNumber();
        if (!health) file.Refuse(entry + " healthPoints", "is no number");
        levels[expected++] = {.experience = Count(file, row, "experience", entry, 1),
                              .attributePoints = Count(file, row, "attributePoints", entry, 0),
                              .craftPoints = Count(file, row, "craftPoints", entry, 0),
                              .healthPoints = static_cast<float>(*health)};
    }
    return levels;
}

} // namespace Tolvan
