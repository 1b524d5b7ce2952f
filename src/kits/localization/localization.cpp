/*
 * Loads all strings at construction and looks them up by table, key and selected locale. The index
 * must be read first, since it fills the locales and tables that each topic file is checked
 * against. Each entry is a vector in the order of the locales, so the one index, selected, picks
 * both the locale and its text. A change of locale only moves that index and raises the event.
 */
#include "kits/localization/localization.h"

#include "engine/core/authored_file.h"
#include "engine/core/device.h"
#include "engine/core/log.h"

#include <algorithm>
#include <set>
#include <utility>

namespace Tolvan {

Localization::Localization(const std::filesystem::path& stringsFolder) {
    const std::filesystem::path index = stringsFolder / "locales.json";
    LoadIndex(index);
    // A directory iterator has no set order. The set sorts the paths, so a key found in two files
    // is refused at the same one on each run.
    const std::set<std::filesystem::path> files{std::filesystem::directory_iterator(stringsFolder), {}};
    for (const std::filesystem::path& file : files)
        if (file != index && file.extension() == ".json") LoadEntries(file);
}

void Localization::LoadIndex(const std::filesystem::path& file) {
    const AuthoredFile index(file);
    for (const Json& locale : index.Expect<Json::List>(index.Root()["locales"], "locales")) {
        const auto field = [&](std::string_view name) {
            // Counts from 1: with two locales read, an error names locale 3.
            return index.Expect<std::string>(locale[name], fmt::format("{} of locale {}", name, locales.size() + 1));
        };
        locales.push_back({field("code"), field("englishName"), field("nativeName")});
    }
    // The first locale starts out selected, so index 0 has to exist.
    if (locales.empty()) index.Refuse("locales", "is empty");
    for (const Json& name : index.Expect<Json::List>(index.Root()["tables"], "tables"))
        tables.try_emplace(index.Expect<std::string>(name, "a table's name"));
}

void Localization::LoadEntries(const std::filesystem::path& file) {
    const AuthoredFile topic(file);
    for (const auto& [tableName, entries] : topic.Expect<Json::Members>(topic.Root(), "the file")) {
        const auto table = tables.find(tableName);
        if (table == tables.end()) topic.Refuse(tableName, "is not a string table");
        for (const auto& [key, translations] : topic.Expect<Json::Members>(entries, tableName)) {
            const auto [entry, isNew] = table->second.try_emplace(key);
            if (!isNew) topic.Refuse(key, fmt::format("is already in {}", tableName));
            // With locales en and de, element 0 is the English text and element 1 the German one.
            // Text indexes without a check, relying on one element for each locale.
            for (const Locale& locale : locales)
                entry->second.push_back(
                    topic.Expect<std::string>(translations[locale.code], fmt::format("{} in {}", key, locale.code)));
        }
    }
}

void Localization::SelectLocale(std::string_view code) {
    // An unknown code gives the size of the list, which the next test rejects before selected is
    // touched.
    const std::size_t wanted = std::ranges::find(locales, code, &Locale::code) - locales.begin();
    // The exchange returns the old index, so choosing the current locale again raises no event.
    if (wanted < locales.size() && std::exchange(selected, wanted) != wanted) OnSelectedLocaleChanged.Raise();
}

void Localization::SelectDeviceLocale() {
    // The device's language is matched against the English name, such as "German", not the code.
    const auto match = std::ranges::find(locales, Device::Instance().Info().language, &Locale::englishName);
    if (match != locales.end()) SelectLocale(match->code);
}

std::string Localization::Text(std::string_view table, std::string_view key) const {
    if (const auto entries = tables.find(table); entries != tables.end())
        if (const auto entry = entries->second.find(key); entry != entries->second.end())
            return entry->second[selected];
    Log::Error("there is no string {} in {}", key, table);
    return std::string(key);
}

// Unlike Text, a miss here writes no error line.
bool Localization::Has(std::string_view table, std::string_view key) const {
    const auto entries = tables.find(table);
    return entries != tables.end() && entries->second.contains(key);
}

} // namespace Tolvan
