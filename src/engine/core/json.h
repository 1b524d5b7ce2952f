// JSON, read into a plain tree and written straight to text. The parser's heavy header stays behind this one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Tolvan {

struct JsonMember;

struct Json {
    using List = std::vector<Json>;
    using Members = std::vector<JsonMember>;

    static constexpr std::size_t deepestNesting = 32;

    // None for text that is not JSON, holds a number that is not finite, or nests too deeply.
    static std::optional<Json> Parse(std::string_view text, std::string* problem = nullptr);

    template <class T>
    const T* As() const {
        return std::get_if<T>(&value);
    }

    // However the number was spelled: 25 and 25.0 are both of these.
    std::optional<double> AsNumber() const;
    std::optional<std::int64_t> AsInteger() const;

    // None if there is no such member, or this is no object.
    const Json* Find(std::string_view key) const;

    // The same, with a null in place of none.
    const Json& operator[](std::string_view key) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, List, Members> value;
};

struct JsonMember {
    std::string key;
    Json value;
};

// Whatever it is given, what it writes can be parsed again.
class JsonWriter {
public:
    void BeginObject() { Begin("{"); }
    void EndObject() { text += '}'; }
    void BeginList() { Begin("["); }
    void EndList() { text += ']'; }
    void Key(std::string_view key);

    void Flag(bool value) { Begin(value ? "true" : "false"); }
    void Integer(std::int64_t value);
    // Zero for what is not finite.
    void Number(float value);
    void String(std::string_view value);

    const std::string& Text() const { return text; }

private:
    void Begin(std::string_view token);

    std::string text;
};

} // namespace Tolvan
