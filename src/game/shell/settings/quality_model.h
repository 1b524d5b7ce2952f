// The saved graphics preset and frame-rate cap. The first run picks the preset by the device's memory.
#pragma once

#include "engine/core/event.h"
#include "kits/saving/record_saver.h"

namespace Tolvan {

enum class WaterQuality : std::int32_t { Low = 0, Mid = 1, High = 2 };

struct QualityConfig {
    // In "UI Table".
    std::string nameKey;
    // The engine's quality level.
    int qualityIndex = 0;
    // The height of the 3D picture, in pixels. None, or less, is the screen's own.
    int resolution = 0;
    WaterQuality waterQuality = WaterQuality::Low;
};

struct QualityData {
    int selectedConfigIndex = 1;
    int selectedTargetFrameRateOption = 0;
    bool configDefined = false;

    void Fields(auto& field) {
        field("selectedConfigIndex", selectedConfigIndex);
        field("selectedTargetFrameRateOption", selectedTargetFrameRateOption);
        field("configDefined", configDefined);
    }
};

class QualityModel : public RecordSaver<QualityData> {
public:
    // At least three, the plainest first.
    std::vector<QualityConfig> qualityConfigs;
    std::vector<int> targetFrameRateOptions;

    const std::vector<QualityConfig>& QualityConfigs() const { return qualityConfigs; }
    const std::vector<int>& TargetFrameRateOptions() const { return targetFrameRateOptions; }

    int SelectedConfigIndex() const { return data.selectedConfigIndex; }
    const QualityConfig& SelectedConfig() const;
    // Only one of QualityConfigs() itself counts, not a copy.
    void SetSelectedConfig(const QualityConfig& config);

    int SelectedTargetFrameRateOption() const { return data.selectedTargetFrameRateOption; }
    void SetSelectedTargetFrameRateOption(int option);

    Event<> OnConfigChanged;
    Event<> OnTargetFrameRateChanged;

private:
    void Created() override;
    void ApplyRecord() override;

    void ApplyConfig() const;
    void ApplyFrameRate() const;
    void DefineConfig();
};

} // namespace Tolvan
