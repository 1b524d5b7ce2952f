/*
 * Keeps the saved locale code and the localization service in step: a change in the service is
 * copied into the record, and applying a record selects a locale in the service.
 */
#include "game/shell/settings/localization_model.h"

#include "kits/localization/localization.h"

namespace Tolvan {

void LocalizationModel::AfterEnabled() {
    subscriptions.Add(Localization::Instance().OnSelectedLocaleChanged, this, &LocalizationModel::CopySelectedLocale);
    CopySelectedLocale();
}

void LocalizationModel::ApplyRecord() {
    // The flag's old value decides: a record applied for the first time takes the device's locale,
    // a later one its saved code.
    if (std::exchange(data.localeWasDefined, true))
        Localization::Instance().SelectLocale(data.selectedLocaleCode);
    else
        Localization::Instance().SelectDeviceLocale();
}

void LocalizationModel::CopySelectedLocale() {
    data.selectedLocaleCode = Localization::Instance().SelectedLocale().code;
}

} // namespace Tolvan
