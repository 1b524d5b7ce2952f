/*
 * Takes the text of a save slot and gives it back spoiled at random, together with words for what
 * was done. A slot holds JSON whose "records" are themselves JSON kept as text, so Damage either
 * spoils the outer frame or opens a few records, harms them and writes them back as text. Harm
 * makes every choice from the caller's generator, so with one build the same seed, slot and chosen
 * keys give the same damage. Its Inside may leave a token waiting in raw, so Dump has to follow on
 * the same tree.
 */
#include "play/torture/damage.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <limits>
#include <map>
#include <vector>

namespace Tolvan {
namespace {

using nlohmann::json;

// A stand-in that is put in the tree and then swapped, in the text, for something no JSON value can be made to print.
constexpr std::string_view rawMark = "\x01raw\x01";

// What a number can be that the game would never write.
const std::vector<json>& Extremes() {
    // These are picked around the edges of the usual types: 4294967296 is one past the largest
    // unsigned 32-bit number, 1e308 fits a double but not a float, and 1e-300 becomes zero as a
    // float.
    static const std::vector<json> extremes{
        json(std::numeric_limits<std::int64_t>::max()),
        json(std::numeric_limits<std::int64_t>::min()),
        json(std::numeric_limits<std::uint64_t>::max()),
        json(std::numeric_limits<std::int32_t>::max()),
        json(std::numeric_limits<std::int32_t>::min()),
        json(std::numeric_limits<std::uint32_t>::max()),
        json(4294967296LL),
        json(1e308),
        json(-1e308),
        json(3.4e38),
        json(-3.4e38),
        json(1e-300),
        json(0.5),
        json(-0.75),
        json(1e19),
        json(-1e19),
        json(65536),
        json(-1),
        json(-2),
        json(0),
        json(1),
        json(2),
        json(3),
        json(5),
        json(7),
        json(24),
        json(56),
        json(100),
        json(1000000),
    };
    return extremes;
}

// Tokens that JSON does not allow, or that overflow when read.
constexpr std::array<std::string_view, 13> rawTokens{
    "NaN",  "Infinity", "-Infinity", "1e999", "-1e999", "-0", "1e-400", "123456789012345678901234567890",
    "0x10", "01",       "+1",        "1.",    ".5"};

const std::vector<json>& OtherTypes() {
    static const std::vector<json> others{
        json(nullptr),
        json(true),
        json(false),
        json(""),
        json("text"),
        json("NaN"),
        json("-1"),
        json::array(),
        json::object(),
        json::array({1, 2, 3}),
        json::object({{"key", 1}, {"value", 2}}),
        json(std::string(100000, 'x')),
        json("\xe6\xa0\x91\xe5\x8f\xb6 \xf0\x9f\x8c\xb4 ../../slot-1.json %s%n\n\t\""),
    };
    return others;
}

class Harm {
public:
    explicit Harm(std::mt19937_64& generator) : random(generator) {}

    // From 0 to bound - 1. The bound must be at least 1, as the distribution has no range below
    // that; this is why a record, which may be empty, is cut with size + 1.
    int Below(std::size_t bound) { return std::uniform_int_distribution<int>(0, static_cast<int>(bound) - 1)(random); }
    bool OneIn(int chances) { return Below(static_cast<std::size_t>(chances)) == 0; }

    template <class T>
    const T& AnyOf(const std::vector<T>& options) {
        // A reference into the list, so the list has to outlive its use; the two lists here are
        // static.
        return options[static_cast<std::size_t>(Below(options.size()))];
    }

    // Every value in the tree, by its pointer; the root too.
    static void Collect(const json& value, const json::json_pointer& at, std::vector<json::json_pointer>& into) {
        into.push_back(at);
        if (value.is_object())
            for (const auto& [key, member] : value.items()) Collect(member, at / key, into);
        else if (value.is_array())
            for (std::size_t index = 0; index < value.size(); ++index) Collect(value[index], at / index, into);
    }

    // One change somewhere in the tree, said in words.
    std::string Inside(json& tree) {
        // Each value is as likely as any other, containers included: {"a": [1, 2]} gives four
        // places, the root, /a, /a/0 and /a/1.
        std::vector<json::json_pointer> places;
        Collect(tree, json::json_pointer(), places);
        const json::json_pointer at = places[static_cast<std::size_t>(Below(places.size()))];
        json& value = tree[at];
        // Worded before the change, since a change may remove the value itself.
        const std::string where = at.to_string().empty() ? "/" : at.to_string();

        // A change that does not suit the place falls through to the next that does, and the last
        // suits all. A number drawn with 5 is left out if it sits in an object; inside an array it
        // passes 6, 7 and 8 too and ends up nested.
        switch (Below(10)) {
        case 0:
        case 1: value = AnyOf(Extremes()); return fmt::format("{} = {}", where, value.dump());
        case 2:
            value = json(rawMark);
            raw = rawTokens[static_cast<std::size_t>(Below(rawTokens.size()))];
            return fmt::format("{} = {}", where, raw);
        case 3:
        case 4: value = AnyOf(OtherTypes()); return fmt::format("{} = {}", where, value.dump().substr(0, 60));
        case 5:
            if (value.is_array() && !value.empty()) {
                // A copy, not a reference: push_back may move the array's entries while the loop
                // still needs this one.
                const json copy = value[static_cast<std::size_t>(Below(value.size()))];
                const int copies = OneIn(4) ? 200 : 1 + Below(5);
                for (int count = 0; count < copies; ++count) value.push_back(copy);
                return fmt::format("{} gets {} more copies of an entry", where, copies);
            }
            [[fallthrough]];
        case 6:
            if (value.is_array() || value.is_object()) {
                value.clear();
                return fmt::format("{} is emptied", where);
            }
            [[fallthrough]];
        case 7:
            // The root has no parent to be taken out of. After the erase, value refers to nothing
            // and must not be touched.
            if (!at.empty() && tree[at.parent_pointer()].is_object()) {
                tree[at.parent_pointer()].erase(at.back());
                return fmt::format("{} is left out", where);
            }
            [[fallthrough]];
        case 8:
            if (value.is_array() && value.size() > 1) {
                std::ranges::reverse(value);
                return fmt::format("{} is reversed", where);
            }
            [[fallthrough]];
        default: {
            // Deeper than any record goes, and deeper than the reader allows.
            json deep = 1;
            const int levels = OneIn(2) ? 20 : 40;
            for (int level = 0; level < levels; ++level) deep = json::array({deep});
            value = deep;
            return fmt::format("{} nests {} deep", where, levels);
        }
        }
    }

    std::string Dump(const json& tree) {
        // The mark is sought as it prints, quotes and escapes included, so that the token lands
        // bare: "a": NaN and not "a": "NaN".
        std::string text = tree.dump();
        if (!raw.empty())
            if (const std::size_t mark = text.find(json(rawMark).dump()); mark != std::string::npos)
                text.replace(mark, json(rawMark).dump().size(), raw);
        raw.clear();
        return text;
    }

    // The caller's own generator, not a copy, so that the next damage goes on from where this one
    // stopped.
    std::mt19937_64& random;
    std::string raw;
};

// Strings and the shape stay as they are: with -1, {"a": 1, "b": [2, "3"]} becomes {"a": -1, "b":
// [-1, "3"]}.
void EveryNumber(json& value, const json& number) {
    if (value.is_number())
        value = number;
    else if (value.is_structured())
        for (json& inner : value) EveryNumber(inner, number);
}

// The slot as a whole: cut short, or its frame of version and records spoiled.
DamagedSlot DamageFrame(const std::string& slot, Harm& harm) {
    // The length is below the full size, so at least one byte is lost.
    if (harm.OneIn(2)) {
        const auto length = static_cast<std::size_t>(harm.Below(slot.size()));
        return {slot.substr(0, length), fmt::format("the slot is cut off after {} of {} bytes", length, slot.size())};
    }
    // This parse throws on bad text; Damage comes here only once the same slot has been parsed.
    json tree = json::parse(slot);
    // A statement of its own, because the braces below are evaluated from left to right and Dump
    // would otherwise run before the harm.
    std::string what = harm.Inside(tree);
    return {harm.Dump(tree), "the slot's frame: " + what};
}

} // namespace

DamagedSlot Damage(const std::string& slot, std::mt19937_64& random, const std::set<std::string>& chosen) {
    Harm harm(random);
    json tree = json::parse(slot, nullptr, false);
    // In an object without "records" the lookup adds a null, which is no object either, so that
    // slot is halved as well.
    if (tree.is_discarded() || !tree["records"].is_object())
        return {slot.substr(0, slot.size() / 2), "the slot, already beyond reading, is cut in half"};
    if (harm.OneIn(10)) return DamageFrame(slot, harm);

    json& records = tree["records"];
    std::vector<std::string> keys;
    // By kind, so that the one bag counts as much as the hundred squares of the island.
    std::map<std::string, std::vector<std::string>> kinds;
    for (const auto& [key, record] : records.items()) {
        if (!chosen.empty() && !chosen.contains(key)) continue;
        keys.push_back(key);
        // The trailing digits and underscores are dropped: keys such as square_3_12 and square_4_1
        // both count as "square".
        kinds[key.substr(0, key.find_last_not_of("_0123456789") + 1)].push_back(key);
    }

    // Nothing to pick from, as there are no records or none of the chosen keys is among them. The
    // draws below need at least one kind.
    if (keys.empty()) return DamageFrame(slot, harm);

    std::vector<std::string> told;
    // One to three harms, which may hit the same record again. One that finds no text, or text
    // that is no longer JSON, is passed over but still counted, so the words returned can be
    // empty.
    for (int count = 1 + harm.Below(3); count > 0; --count) {
        const auto& kind = std::next(kinds.begin(), harm.Below(kinds.size()))->second;
        const std::string& key = kind[static_cast<std::size_t>(harm.Below(kind.size()))];
        // Already no text, from an earlier harm.
        if (!records[key].is_string()) continue;
        const std::string record = records[key].get<std::string>();
        switch (harm.Below(10)) {
        case 0: {
            const auto length = static_cast<std::size_t>(harm.Below(record.size() + 1));
            records[key] = record.substr(0, length);
            told.push_back(fmt::format("{} is cut off after {} of {} bytes", key, length, record.size()));
            break;
        }
        case 1: {
            // Drawn from all the keys and not from the kind, so a record can land under the key of
            // quite another kind.
            const std::string& other = keys[static_cast<std::size_t>(harm.Below(keys.size()))];
            std::swap(records[key], records[other]);
            told.push_back(fmt::format("{} and {} are swapped", key, other));
            break;
        }
        case 2: {
            // Not a record's text at all, but a value of its own.
            records[key] = harm.AnyOf(OtherTypes());
            told.push_back(fmt::format("{} is no text but {}", key, records[key].dump().substr(0, 60)));
            break;
        }
        case 3: {
            // Every count of the record at once, where one alone might never be reached.
            json inner = json::parse(record, nullptr, false);
            if (inner.is_discarded()) break;
            const json& extreme = harm.AnyOf(Extremes());
            EveryNumber(inner, extreme);
            records[key] = inner.dump();
            told.push_back(fmt::format("{}: every number = {}", key, extreme.dump()));
            break;
        }
        default: {
            json inner = json::parse(record, nullptr, false);
            if (inner.is_discarded()) break;
            const std::string what = harm.Inside(inner);
            // A bare token spoils only the record's own text: the slot's dump escapes that text as
            // a string, so the frame still parses and the harm shows when the record is read.
            records[key] = harm.Dump(inner);
            told.push_back(fmt::format("{}: {}", key, what));
        }
        }
    }
    std::string harmDone;
    for (const std::string& line : told) harmDone += (harmDone.empty() ? "" : "; ") + line;
    return {tree.dump(), harmDone};
}

} // namespace Tolvan
