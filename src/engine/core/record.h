// Plain structs to and from JSON. A record lists its fields once, for both directions:
//
//     struct CoinsData {
//         int coins = 0;
//         void Fields(auto& field) { field("coins", coins); }
//     };
//
// A field is a flag, a number, an enumeration, a string, a Vec3, a record, or a vector or map of those.
#pragma once

#include "engine/core/json.h"
#include "engine/core/math.h"

#include <cmath>
#include <concepts>
#include <map>
#include <utility>

namespace Tolvan {
namespace Detail {

template <class T, template <class...> class Kind>
inline constexpr bool isKind = false;

template <template <class...> class Kind, class... Args>
inline constexpr bool isKind<Kind<Args...>, Kind> = true;

// A map is stored as a list of these, so that its keys need not be text.
template <class Map>
struct MapEntry {
    typename Map::key_type key{};
    typename Map::mapped_type value{};

    void Fields(auto& field) {
        field("key", key);
        field("value", value);
    }
};

template <class Record>
void VisitFields(Record& record, auto field) {
    if constexpr (std::same_as<Record, Vec3>) {
        field("x", record.x);
        field("y", record.y);
        field("z", record.z);
    } else {
        record.Fields(field);
    }
}

} // namespace Detail

// False if the JSON is of another type or does not fit; the value is then only half read. Absent fields keep what they
// hold, unknown ones are passed over, and an enumeration takes any number.
template <class T>
bool ReadValue(const Json& json, T& value) {
    if constexpr (std::same_as<T, bool> || std::same_as<T, std::string>) {
        const T* read = json.As<T>();
        if (read) value = *read;
        return read != nullptr;
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        const bool readable = ReadValue(json, number);
        value = static_cast<T>(number);
        return readable;
    } else if constexpr (std::integral<T>) {
        const auto number = json.AsInteger();
        value = static_cast<T>(number.value_or(0));
        return number && std::in_range<T>(*number);
    } else if constexpr (std::same_as<T, float>) {
        const auto number = json.AsNumber();
        value = static_cast<float>(number.value_or(0));
        return number && std::isfinite(value);
    } else if constexpr (Detail::isKind<T, std::vector>) {
        const auto* list = json.As<Json::List>();
        if (!list) return false;
        value.clear();
        for (const Json& entry : *list) {
            typename T::value_type element{};
            if (!ReadValue(entry, element)) return false;
            value.push_back(std::move(element));
        }
        return true;
    } else if constexpr (Detail::isKind<T, std::map>) {
        std::vector<Detail::MapEntry<T>> entries;
        if (!ReadValue(json, entries)) return false;
        value.clear();
        for (auto& entry : entries) value.emplace(std::move(entry.key), std::move(entry.value));
        return true;
    } else {
        bool readable = json.As<Json::Members>() != nullptr;
        Detail::VisitFields(value, [&](std::string_view name, auto& field) {
            if (const Json* member = json.Find(name)) readable = readable && ReadValue(*member, field);
        });
        return readable;
    }
}

template <class T>
void WriteValue(JsonWriter& writer, const T& value);

// A number that is not finite is left out: it comes back as its default instead of spoiling its whole record.
template <class T>
void WriteField(JsonWriter& writer, std::string_view name, const T& value) {
    if constexpr (std::same_as<T, float>)
        if (!std::isfinite(value)) return;
    writer.Key(name);
    WriteValue(writer, value);
}

template <class T>
void WriteValue(JsonWriter& writer, const T& value) {
    if constexpr (std::same_as<T, bool>) {
        writer.Flag(value);
    } else if constexpr (std::same_as<T, std::string>) {
        writer.String(value);
    } else if constexpr (std::is_enum_v<T> || std::integral<T>) {
        writer.Integer(static_cast<std::int64_t>(value));
    } else if constexpr (std::same_as<T, float>) {
        writer.Number(value);
    } else if constexpr (Detail::isKind<T, std::vector>) {
        writer.BeginList();
        for (const typename T::value_type& element : value) WriteValue(writer, element);
        writer.EndList();
    } else if constexpr (Detail::isKind<T, std::map>) {
        writer.BeginList();
        for (const auto& [key, mapped] : value) WriteValue(writer, Detail::MapEntry<T>{key, mapped});
        writer.EndList();
    } else {
        writer.BeginObject();
        // Fields() also serves reading, so it is not const; this visitor only looks.
        Detail::VisitFields(const_cast<T&>(value),
                            [&](std::string_view name, const auto& field) { WriteField(writer, name, field); });
        writer.EndObject();
    }
}

template <class Record>
std::string Serialize(const Record& record) {
    JsonWriter writer;
    WriteValue(writer, record);
    return writer.Text();
}

// A new record, or none if any of the text is unreadable.
template <class Record>
std::optional<Record> Deserialize(std::string_view text) {
    Record record{};
    if (const auto json = Json::Parse(text); json && ReadValue(*json, record)) return record;
    return std::nullopt;
}

} // namespace Tolvan
