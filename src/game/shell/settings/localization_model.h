// The saved language. Until one has been chosen it is the device's.
#pragma once

#include "engine/core/listener.h"
#include "kits/saving/record_saver.h"

namespace Tolvan {

struct LocalizationData {
    std::string selectedLocaleCode = "en";
    // Becomes true when the record is first applied. Until then ApplyRecord() ignores
    // selectedLocaleCode, so the "en" above does not override the device's language.
    bool localeWasDefined = false;

    void Fields(auto& field) {
        field("selectedLocaleCode", selectedLocaleCode);
        field("localeWasDefined", localeWasDefined);
    }
};

class LocalizationModel : public AlwaysAppliedSaver<LocalizationData> {
public:
    const std::string& SelectedLocaleCode() const { return data.selectedLocaleCode; }
    // Changes the record alone. The localization service is not told, and its next change event
    // overwrites this code.
    void SetSelectedLocaleCode(std::string code) { data.selectedLocaleCode = std::move(code); }

    bool LocaleWasDefined() const { return data.localeWasDefined; }
    void SetLocaleWasDefined(bool value) { data.localeWasDefined = value; }

private:
    void AfterEnabled() override;
    // Ends the copying that AfterEnabled() began.
    void AfterDisabled() override { subscriptions.Clear(); }
    void ApplyRecord() override;

    void CopySelectedLocale();

    Subscriptions subscriptions;
};

} // namespace Tolvan
