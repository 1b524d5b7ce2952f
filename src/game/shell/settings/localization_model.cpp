#include "game/shell/settings/localization_model.h"

#include "engine/core/device.h"
#include "kits/localization/localization.h"

#include <algorithm>

namespace Tolvan {

void LocalizationModel::AfterEnabled() {
    subscriptions.Add(Localization::Instance().OnSelectedLocaleChanged, this, &LocalizationModel::CopySelectedLocale);
    CopySelectedLocale();
}

void LocalizationModel::ApplyRecord() {
    if (std::exchange(data.localeWasDefined, true))
        Localization::Instance().SelectLocale(data.selectedLocaleCode);
    else
        SelectDeviceLanguage();
}

void LocalizationModel::CopySelectedLocale() {
    data.selectedLocaleCode = Localization::Instance().SelectedLocale().code;
}

void SelectDeviceLanguage() {
    Localization& localization = Localization::Instance();
    const auto locale =
        std::ranges::find(localization.Locales(), Device::Instance().Info().language, &Locale::englishName);
    if (locale != localization.Locales().end()) localization.SelectLocale(locale->code);
}

} // namespace Tolvan
