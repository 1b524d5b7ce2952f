/*
 * Turns the saved preset index and frame-rate option into engine settings. Both are applied on
 * creation and again whenever a record is applied, which also raises both events. One frame after
 * creation a preset is picked by memory, unless the record says that this was done. Saved numbers
 * may not fit the lists, so the applying code falls back to a default.
 */
#include "game/shell/settings/quality_model.h"

#include "engine/core/device.h"
#include "engine/core/screen.h"
#include "engine/render/graphics.h"

#include <algorithm>

namespace Tolvan {
namespace {

constexpr int fallbackConfigIndex = 1;
constexpr int fallbackFrameRate = 30;

bool IsIndexOf(int index, const auto& list) {
    return index >= 0 && index < std::ssize(list);
}

} // namespace

const QualityConfig& QualityModel::SelectedConfig() const {
    return qualityConfigs[IsIndexOf(data.selectedConfigIndex, qualityConfigs) ? data.selectedConfigIndex
                                                                              : fallbackConfigIndex];
}

void QualityModel::SetSelectedConfig(const QualityConfig& config) {
    // Compares addresses, so an equal copy is not found and changes nothing.
    const auto place = std::ranges::find_if(qualityConfigs, [&](const QualityConfig& own) { return &own == &config; });
    const auto index = static_cast<int>(place - qualityConfigs.begin());
    // The end is tested first, so an unknown preset leaves the saved index alone. Choosing the
    // current preset again stops here too, with no event.
    if (place == qualityConfigs.end() || std::exchange(data.selectedConfigIndex, index) == index) return;
    ApplyConfig();
    OnConfigChanged.Raise();
}

void QualityModel::SetSelectedTargetFrameRateOption(int option) {
    if (!IsIndexOf(option, targetFrameRateOptions)) return;
    // Unlike a preset, the same option chosen again is applied and announced again.
    data.selectedTargetFrameRateOption = option;
    ApplyFrameRate();
    OnTargetFrameRateChanged.Raise();
}

void QualityModel::Created() {
    ApplyConfig();
    ApplyFrameRate();
    // By then a saved record has been applied.
    StartRoutine(After(NextFrame(), [this] { DefineConfig(); }));
}

void QualityModel::ApplyRecord() {
    // Only the upper end is capped: with three presets a saved 7 becomes 2, while -1 stays and
    // SelectedConfig() answers with preset 1.
    data.selectedConfigIndex = std::min(data.selectedConfigIndex, static_cast<int>(qualityConfigs.size()) - 1);
    ApplyConfig();
    ApplyFrameRate();
    OnConfigChanged.Raise();
    OnTargetFrameRateChanged.Raise();
}

void QualityModel::ApplyConfig() const {
    Graphics::Instance().SetQualityLevel(SelectedConfig().qualityIndex);
    Screen::Instance().SetPictureHeight(SelectedConfig().resolution);
}

void QualityModel::ApplyFrameRate() const {
    const int option = data.selectedTargetFrameRateOption;
    Screen::Instance().SetTargetFrameRate(IsIndexOf(option, targetFrameRateOptions) ? targetFrameRateOptions[option]
                                                                                    : fallbackFrameRate);
}

void QualityModel::DefineConfig() {
    if (data.configDefined) return;
    const int megabytes = Device::Instance().Info().memoryMegabytes;
    // 2000 MB gives preset 0, 4000 gives 1 and 6000 gives 2.
    SetSelectedConfig(qualityConfigs[megabytes < 2500 ? 0 : megabytes < 4500 ? 1 : 2]);
    data.configDefined = true;
}

} // namespace Tolvan
