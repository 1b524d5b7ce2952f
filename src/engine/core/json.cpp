/*
 * Builds Json trees from text and writes JSON text directly. For reading, the library's parser
 * reports each token to TreeBuilder, which stops the parse by returning false. For writing,
 * JsonWriter appends to one string and places the commas itself, but the caller must pair each
 * Begin with its End and give a Key before each member's value.
 */
#include "engine/core/json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

namespace Tolvan {
namespace {

// The containers not yet closed form a stack with the innermost at the back. A finished value goes
// into that one, or becomes the root when none is open.
class TreeBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    bool null() override { return Put({}); }
    bool boolean(bool value) override { return Put({value}); }
    bool number_integer(std::int64_t value) override { return Put({value}); }
    bool number_float(double value, const std::string&) override { return Put({value}); }
    bool string(std::string& value) override { return Put({std::move(value)}); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open({Json::Members{}}); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open({Json::List{}}); }
    bool end_array() override { return Close(); }

    // The parser reports integers without a minus sign here. Those that fit are stored as signed,
    // so 25 and -25 have the same type; larger ones become doubles and may lose digits.
    bool number_unsigned(std::uint64_t value) override {
        return std::in_range<std::int64_t>(value) ? Put({static_cast<std::int64_t>(value)})
                                                  : Put({static_cast<double>(value)});
    }

    // The member waits with a null value until the next Put fills it. Repeated keys are all kept,
    // and Find returns the first.
    bool key(std::string& name) override {
        std::get<Json::Members>(open.back().value).push_back({std::move(name), {}});
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override {
        problem = error.what();
        return false;
    }

    Json root;
    std::string problem;

private:
    bool Put(Json json) {
        if (open.empty())
            root = std::move(json);
        else if (auto* list = std::get_if<Json::List>(&open.back().value))
            list->push_back(std::move(json));
        else
            std::get<Json::Members>(open.back().value).back().value = std::move(json);
        return true;
    }

    bool Open(Json container) {
        open.push_back(std::move(container));
        // 32 open containers pass, and the 33rd ends the parse.
        if (open.size() > Json::deepestNesting) problem = "nested too deeply";
        return problem.empty();
    }

    bool Close() {
        // The container must leave the stack first, so that Put sees its parent at the back. In
        // {"a":[1]} the closed list becomes the value of "a", and the closed object becomes the
        // root.
        Json closed = std::move(open.back());
        open.pop_back();
        return Put(std::move(closed));
    }

    std::vector<Json> open;
};

} // namespace

std::optional<Json> Json::Parse(std::string_view text, std::string* problem) {
    TreeBuilder builder;
    if (nlohmann::json::sax_parse(text, &builder)) return std::move(builder.root);
    if (problem) *problem = builder.problem;
    return std::nullopt;
}

std::optional<double> Json::AsNumber() const {
    if (const auto* integer = As<std::int64_t>()) return static_cast<double>(*integer);
    if (const auto* number = As<double>()) return *number;
    return std::nullopt;
}

std::optional<std::int64_t> Json::AsInteger() const {
    if (const auto* integer = As<std::int64_t>()) return *integer;
    // Up to 2^53 a double holds every whole number exactly; beyond it, neighbours merge. The limit
    // also keeps the cast in range and turns away infinity, so 25.0 gives 25 and 25.5 gives none.
    constexpr double largestExact = 0x1p53;
    const auto* number = As<double>();
    if (!number || std::trunc(*number) != *number || std::abs(*number) > largestExact) return std::nullopt;
    return static_cast<std::int64_t>(*number);
}

const Json* Json::Find(std::string_view key) const {
    if (const auto* members = As<Members>())
        for (const JsonMember& member : *members)
            if (member.key == key) return &member.value;
    return nullptr;
}

const Json& Json::operator[](std::string_view key) const {
    // One lasting null serves all misses, so look-ups can be chained through members that are not
    // there.
    static const Json null;
    const Json* member = Find(key);
    return member ? *member : null;
}

void JsonWriter::Begin(std::string_view token) {
    // The last character tells whether a value came before. A string's own text cannot mislead
    // this, because a finished string ends in a quote.
    if (!text.empty() && text.back() != '{' && text.back() != '[' && text.back() != ':') text += ',';
    text += token;
}

void JsonWriter::Key(std::string_view key) {
    String(key);
    text += ':';
}

void JsonWriter::Integer(std::int64_t value) {
    Begin(fmt::format_int(value).c_str());
}

void JsonWriter::Number(float value) {
    // fmt writes the shortest digits that read back as the same float.
    Begin(std::isfinite(value) ? fmt::to_string(value) : "0");
}

void JsonWriter::String(std::string_view value) {
    // Printable ASCII needs only quotes and backslashes escaped, which the loop below does.
    // Anything else, control characters included, is left to the library.
    if (!std::ranges::all_of(value, [](char c) { return c >= ' ' && c <= '~'; })) {
        // Bytes that are not UTF-8 are replaced, or the parser would refuse the whole file.
        Begin(nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
        return;
    }
    Begin("\"");
    for (const char c : value) {
        if (c == '"' || c == '\\') text += '\\';
        text += c;
    }
    text += '"';
}

} // namespace Tolvan
