/*
 * Holds integers in memory and mirrors them in a JSON file, which is loaded on construction and
 * written whole after each SetInt.
 */
#include "engine/core/preferences.h"

#include "engine/core/data_folder.h"
#include "engine/core/record.h"

namespace Tolvan {

Preferences::Preferences() : file(DataFolder::PathOf("preferences.json")) {
    file.Load([this](std::string_view text) { return Read(text); });
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const auto entry = values.find(key);
    return entry == values.end() ? fallback : entry->second;
}

void Preferences::SetInt(std::string_view key, int value) {
    values[std::string(key)] = value;
    // Set before Flush, which does nothing without it.
    unwritten = true;
    Flush();
}

void Preferences::Flush() {
    if (!unwritten) return;
    JsonWriter writer;
    writer.BeginObject();
    for (const auto& [key, value] : values) WriteField(writer, key, value);
    writer.EndObject();
    unwritten = !file.Write(writer.Text());
}

bool Preferences::Read(std::string_view text) {
    const std::optional<Json> json = Json::Parse(text);
    const auto* members = json ? json->As<Json::Members>() : nullptr;
    if (!members) return false;
    // Filled on the side, so that one unreadable entry rejects the text and leaves the present
    // values untouched.
    decltype(values) read;
    for (const auto& [key, value] : *members)
        if (!ReadValue(value, read[key])) return false;
    values = std::move(read);
    return true;
}

} // namespace Tolvan
