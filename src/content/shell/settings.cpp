/*
 * Adds the models behind the settings, with their limits, choices and starting values, and the
 * controller for the button that opens them. AddModel gives back the new model, so its values can
 * be filled in on the spot.
 */
#include "content/shell/settings.h"

#include "content/scenes/main_scene_builder.h"
#include "game/shell/settings/controlls_model.h"
#include "game/shell/settings/localization_model.h"
#include "game/shell/settings/quality_model.h"
#include "game/shell/settings/settings_view.h"
#include "game/shell/settings/sound_model.h"

namespace Tolvan {

void AddSettings(MainSceneBuilder& scene) {
    scene.AddModel(&ModelsHolder::localizationModel, "LocalizationModel");
    scene.AddModel(&ModelsHolder::soundModel, "SoundModel");

    auto& controls = scene.AddModel(&ModelsHolder::ControllsModel, "ControllsModel");
    controls.minSensitivity = 20;
    controls.maxSensitivity = 250;

    auto& quality = scene.AddModel(&ModelsHolder::qualityModel, "QualityModel");
    // `qualityIndex` counts from 1, unlike places in this list: the second entry has place 1 and
    // index 2.
    quality.qualityConfigs = {
        {.nameKey = "Key_Quality_Low", .qualityIndex = 1, .resolution = 540, .waterQuality = WaterQuality::Low},
        {.nameKey = "Key_Quality_Medium", .qualityIndex = 2, .resolution = 720, .waterQuality = WaterQuality::Mid},
        {.nameKey = "Key_Quality_High", .qualityIndex = 3, .resolution = 0, .waterQuality = WaterQuality::High},
    };
    quality.targetFrameRateOptions = {30, 60, 120};
    // A place in the list above, counted from 0, so this starts at 60.
    quality.data.selectedTargetFrameRateOption = 1;

    scene.AddController<ActivateSettingsButtonController>(ControllerID::ActivateSettingsButton);
}

} // namespace Tolvan
