// The string tables in every language, and which language is chosen.
//
// In the strings folder, locales.json names the languages and the tables. Every other file holds the entries of one
// topic: {"UI Table": {"Key_Inventory": {"en": "Inventory", ...}}}.
#pragma once

#include "engine/core/event.h"
#include "engine/core/service.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Tolvan {

struct Locale {
    std::string code;
    std::string englishName;
    std::string nativeName;
};

class Localization : public Service<Localization> {
public:
    // Starts in the first locale. Throws StartupError, naming the file and the entry, unless every string is there in
    // every language.
    explicit Localization(const std::filesystem::path& stringsFolder);

    const std::vector<Locale>& Locales() const { return locales; }
    const Locale& SelectedLocale() const { return locales[selected]; }

    // A code that no locale has changes nothing.
    void SelectLocale(std::string_view code);
    // So does a device whose language no locale has.
    void SelectDeviceLocale();

    // In the selected language. A missing entry is an error line, and shows as its key.
    std::string Text(std::string_view table, std::string_view key) const;
    // For the tables that name entries, which are checked before the first frame.
    bool Has(std::string_view table, std::string_view key) const;

    Event<> OnSelectedLocaleChanged;

private:
    // For each key, its text in each locale.
    using Table = std::map<std::string, std::vector<std::string>, std::less<>>;

    void LoadIndex(const std::filesystem::path& file);
    void LoadEntries(const std::filesystem::path& file);

    std::vector<Locale> locales;
    std::map<std::string, Table, std::less<>> tables;
    std::size_t selected = 0;
};

} // namespace Tolvan
