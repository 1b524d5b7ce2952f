/*
 * Pins down the JSON form of records and how strictly it is read. A record names its fields once,
 * in Fields, and the same function serves writing and reading through the visitor passed in.
 * Absent or unknown fields are tolerated, but a value that is malformed, of the wrong type or out
 * of range makes the whole record unreadable.
 */
#include "engine/core/record.h"

#include <gmock/gmock.h>

#include <limits>

namespace Tolvan {
namespace {

// Stored as its number, so the values are part of the format while the names are free to change.
enum class Kind : std::int32_t { Bag = 0, Chest = 7 };

struct Entry {
    Kind id = Kind::Bag;
    std::int64_t ticks = -1;

    // The strings are the stored keys, written in this order; changing one makes older text lose
    // that field.
    void Fields(auto& field) {
        field("id", id);
        field("ticks", ticks);
    }
    bool operator==(const Entry&) const = default;
};

// Several defaults differ from zero, which shows whether an absent field keeps its default or is
// cleared.
struct Sample {
    int coins = 5;
    std::uint32_t recipe = 0;
    float health = 100;
    std::string code = "en";
    Vec3 position{0};
    std::vector<bool> cells{true};
    std::vector<Entry> entries;
    std::map<Kind, int> points;

    void Fields(auto& field) {
        field("coins", coins);
        field("recipe", recipe);
        field("health", health);
        field("code", code);
        field("position", position);
        field("cells", cells);
        field("entries", entries);
        field("points", points);
    }
    bool operator==(const Sample&) const = default;
};

TEST(RecordTest, TheStoredFormIsFixedAndReadsBackExactly) {
    const Sample sample{.coins = -25,
                        .recipe = 4'294'967'295,
                        .health = 0.1f,
                        .code = "a\"\\:",
                        .position = {1, -2.5f, std::numeric_limits<float>::max()},
                        .cells = {false, true},
                        .entries = {{Kind::Chest, 639'000'000'000'000'001}, {}},
                        .points = {{Kind::Chest, 2}}};
    const std::string text =
        R"({"coins":-25,"recipe":4294967295,"health":0.1,"code":"a\"\\:",)"
        R"("position":{"x":1,"y":-2.5,"z":3.4028235e+38},"cells":[false,true],)"
        R"("entries":[{"id":7,"ticks":639000000000000001},{"id":0,"ticks":-1}],"points":[{"key":7,"value":2}]})";

    EXPECT_EQ(Serialize(sample), text);
    EXPECT_EQ(Deserialize<Sample>(text), sample);
}

TEST(RecordTest, AbsentFieldsUnknownFieldsAndUnknownMembersHarmNothing) {
    // No enumerator has the value -999, yet it is kept and written out again, so a kind unknown
    // here survives loading and saving.
    const Sample expected{.coins = 25, .entries = {{static_cast<Kind>(-999), 3}}};
    // 25.0 is a whole number and fits an int, whereas the next test refuses 1.5.
    const auto read = Deserialize<Sample>(R"({"later": [{}], "entries": [{"id": -999, "ticks": 3}], "coins": 25.0})");
    ASSERT_EQ(read, expected);
    EXPECT_THAT(Serialize(*read), testing::HasSubstr(R"("id":-999)"));
}

TEST(RecordTest, AnythingWrongMakesTheWholeRecordUnreadable) {
    // Nesting this deep could exhaust the stack of a reader that recurses, and it sits in a field
    // that is otherwise ignored.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    // The numbers sit just past their limits: 2147483648 is 2^31, and 9223372036854775808 is 2^63.
    // 4294967296 is 2^32, which would wrap to 0 and pass for Bag. 1e39 fits a double but not a
    // float; 1e999 fits neither.
    for (const std::string& text : std::vector<std::string>{"",
                                                            "null",
                                                            "[]",
                                                            "7",
                                                            R"({"coins":1)",
                                                            R"({"coins":1} x)",
                                                            R"({"coins":"1"})",
                                                            R"({"coins":null})",
                                                            R"({"coins":true})",
                                                            R"({"coins":1.5})",
                                                            R"({"coins":2147483648})",
                                                            R"({"recipe":-1})",
                                                            R"({"health":1e39})",
                                                            R"({"health":1e999})",
                                                            R"({"health":NaN})",
                                                            R"({"code":3})",
                                                            R"({"cells":[1]})",
                                                            R"({"cells":{}})",
                                                            R"({"position":[1,2,3]})",
                                                            R"({"entries":[{"id":"Chest"}]})",
                                                            R"({"entries":[{"id":4294967296}]})",
                                                            R"({"entries":[{"ticks":9223372036854775808}]})",
                                                            R"({"points":[7]})",
                                                            R"({"later":)" + deep + "}"})
        EXPECT_FALSE(Deserialize<Sample>(text)) << text.substr(0, 60);
}

TEST(RecordTest, WhatJsonCannotHoldCostsOnlyItsOwnField) {
    const Sample broken{.coins = 9, .health = std::numeric_limits<float>::quiet_NaN(), .code = "中\n\xFF"};
    // JSON has no NaN, so health returns as its default of 100. The stray byte 0xFF is not valid
    // UTF-8 and becomes U+FFFD, while the text before it and the coins come through unchanged.
    EXPECT_EQ(Deserialize<Sample>(Serialize(broken)), (Sample{.coins = 9, .code = "中\n\uFFFD"}));
}

} // namespace
} // namespace Tolvan
