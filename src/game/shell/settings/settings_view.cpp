/*
 * Connects the settings window to the models behind it. Show() subscribes to the window's buttons,
 * fills the controls from the models, and only then listens to the controls. After that each
 * change goes straight to its model or to the localization service, with no separate confirming
 * step. Closing, by the button or by the player's death, goes through the view system, and Hide()
 * takes back the banner and the pause.
 */
#include "game/shell/settings/settings_view.h"

#include "engine/core/device.h"
#include "engine/core/screen.h"
#include "game/framework/game_pause_model.h"
#include "game/framework/models_holder.h"
#include "game/player/bars/bar_models.h"
#include "game/shell/settings/controlls_model.h"
#include "game/shell/settings/quality_model.h"
#include "game/shell/settings/sound_model.h"
#include "game/store/ads_model.h"
#include "game/store/purchases_model.h"
#include "game/store/rate_game_model.h"
#include "kits/localization/localization.h"

#include <algorithm>

namespace Tolvan {
namespace {

// Only a name that begins with a Latin letter has a case to change.
std::string Capitalised(std::string name) {
    // "deutsch" becomes "Deutsch". In UTF-8 the first byte of an accented or non-Latin letter lies
    // outside a to z, so such a name is left whole.
    if (!name.empty() && name[0] >= 'a' && name[0] <= 'z') name[0] = static_cast<char>(name[0] - 'a' + 'A');
    return name;
}

// Gives the position in Locales(), the order in which the dropdown is filled. If the selected code
// is not listed, the result is the list's size, one past the last entry.
int SelectedLocaleIndex() {
    const Localization& localization = Localization::Instance();
    const auto& locales = localization.Locales();
    const auto selected = std::ranges::find(locales, localization.SelectedLocale().code, &Locale::code);
    return static_cast<int>(selected - locales.begin());
}

} // namespace

void SettingsViewController::Show() {
    subscriptions.Add(View().OnClose, this, &SettingsViewController::Close);
    subscriptions.Add(View().OnPrivacyClick, this, [this] { Device::Instance().OpenUrl(View().privacyPolicyLink); });
    subscriptions.Add(View().OnRateClick, this, &SettingsViewController::Rate);
    subscriptions.Add(View().OnDiscordClick, this, [this] { Device::Instance().OpenUrl(View().chatGroupLink); });
    // Death closes the window by the same path as its close button, so the pause that the window
    // holds is released then too.
    subscriptions.Add(Models().playerHealthModel->OnDeath, this, &SettingsViewController::Close);
    // The presets' names are in the language.
    subscriptions.Add(Localization::Instance().OnSelectedLocaleChanged, this, &SettingsViewController::FillGraphics);

    // Filling comes before listening, so that putting the saved values into the controls is not
    // taken for the player's choices.
    FillControls();
    ListenToControls();

    if (!Models().purchasesModel->AnyRealMoneyPurchaseWasMade()) Models().adsModel->ShowBanner();
    // The pause is held under the window's own source, and Hide() must release it with the same
    // one.
    Models().gamePauseModel->Pause(GamePauseSource::SettingsWindow);
}

void SettingsViewController::Hide() {
    // Asked for even when Show() put up no banner, since the player may have paid while the window
    // was open.
    Models().adsModel->HideBanner();
    Models().gamePauseModel->Unpause(GamePauseSource::SettingsWindow);
}

void SettingsViewController::FillControls() const {
    std::vector<std::string> languages;
    // Each language is listed under its own name, in the order of Locales(). ChooseLanguage() uses
    // the dropdown's index in that same list, so leaving out or sorting entries here would select
    // the wrong language.
    for (const Locale& locale : Localization::Instance().Locales()) languages.push_back(Capitalised(locale.nativeName));
    View().languangeDropdown->SetOptions(std::move(languages));
    View().languangeDropdown->SetValueSilently(SelectedLocaleIndex());

    View().soundsToggle->SetIsOnSilently(Models().soundModel->IsSoundsOn());

    const ControllsModel& controls = *Models().ControllsModel;
    View().sensitivitySlider->SetRange(controls.MinSensitivity(), controls.MaxSensitivity());
    View().sensitivitySlider->SetValueSilently(controls.Sensitivity());

    // Kept apart from the rest because a change of language has to rebuild these names while the
    // window is open.
    FillGraphics();

    const QualityModel& quality = *Models().qualityModel;
    std::vector<std::string> frameRates;
    for (const int framesPerSecond : quality.TargetFrameRateOptions())
        frameRates.push_back(std::to_string(framesPerSecond));
    // The options go in before the value, which is an index into them.
    View().frameRateDropdown->SetOptions(std::move(frameRates));
    View().frameRateDropdown->SetValueSilently(FrameRateOptionInEffect());
}

// A saved option outside the list stands for the cap in use, which is the one to show.
int SettingsViewController::FrameRateOptionInEffect() {
    const QualityModel& quality = *Models().qualityModel;
    const auto& options = quality.TargetFrameRateOptions();
    const int option = quality.SelectedTargetFrameRateOption();
    // With options 30 and 60, a saved 1 is returned as it is. A saved 5 is not in the list, so the
    // cap is read back from the screen: 30 gives 0. A cap that is not listed gives the list's
    // size.
    if (option >= 0 && option < std::ssize(options)) return option;
    return static_cast<int>(std::ranges::find(options, Screen::Instance().TargetFrameRate()) - options.begin());
}

// Runs on each showing and on each change of language. SelectedConfig() returns a reference into
// the same vector that QualityConfigs() returns, so the distance between the addresses is the
// preset's index. A saved -1 therefore shows as entry 1, the fallback preset.
void SettingsViewController::FillGraphics() const {
    const QualityModel& quality = *Models().qualityModel;
    std::vector<std::string> names;
    for (const QualityConfig& config : quality.QualityConfigs())
        names.push_back(Localization::Instance().Text("UI Table", config.nameKey));
    // Replaces the whole list, so the selection has to be set again afterwards.
    View().graphicsDropdown->SetOptions(std::move(names));
    // A saved index outside the list stands for the preset in use, which is the one to show.
    View().graphicsDropdown->SetValueSilently(
        static_cast<int>(&quality.SelectedConfig() - quality.QualityConfigs().data()));
}

void SettingsViewController::ListenToControls() {
    subscriptions.Add(View().languangeDropdown->OnChanged, this, &SettingsViewController::ChooseLanguage);
    // The lambdas look the model up at each change and capture nothing.
    subscriptions.Add(View().soundsToggle->OnChanged, this, [](bool on) { Models().soundModel->SetIsSoundsOn(on); });
    subscriptions.Add(View().sensitivitySlider->OnChanged, this,
                      [](float value) { Models().ControllsModel->SetSensitivity(value); });
    subscriptions.Add(View().graphicsDropdown->OnChanged, this, &SettingsViewController::ChooseGraphics);
    subscriptions.Add(View().frameRateDropdown->OnChanged, this, &SettingsViewController::ChooseFrameRate);
}

// Goes to the localization service and not to LocalizationModel, which learns of the choice from
// the service's change event. The same event makes this window refill its preset names.
void SettingsViewController::ChooseLanguage(int index) const {
    const auto& locales = Localization::Instance().Locales();
    if (index >= 0 && index < std::ssize(locales)) Localization::Instance().SelectLocale(locales[index].code);
}

void SettingsViewController::ChooseGraphics(int index) const {
    QualityModel& quality = *Models().qualityModel;
    // Hands over the element itself by reference. SetSelectedConfig() recognises a preset by its
    // address, so a local copy here would make the choice do nothing.
    if (index >= 0 && index < std::ssize(quality.QualityConfigs()))
        quality.SetSelectedConfig(quality.QualityConfigs()[index]);
}

void SettingsViewController::ChooseFrameRate(int index) const {
    QualityModel& quality = *Models().qualityModel;
    // The index is passed on as it is, since the dropdown lists the caps in the model's order.
    if (index >= 0 && index < std::ssize(quality.TargetFrameRateOptions()))
        quality.SetSelectedTargetFrameRateOption(index);
}

void SettingsViewController::Rate() const {
    RateGameModel& rating = *Models().rateGameModel;
    // Marked as rated as soon as the button is pressed; whether a rating was left in the store is
    // not checked.
    rating.SetGameRated(true);
    Device::Instance().OpenUrl(rating.StoreLink());
}

void SettingsViewController::Close() const {
    // Only asks the view system to hide the window. The banner and the pause are dealt with in
    // Hide().
    Views().Hide(View());
}

void SettingsButtonViewController::Show() {
    subscriptions.Add(View().OnClick, this, [] { Views().Show(ViewConfigID::Settings); });
}

} // namespace Tolvan
