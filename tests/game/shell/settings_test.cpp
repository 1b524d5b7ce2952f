/*
 * Checks that the quality preset and language picked at a first start outlast a restart, and that
 * unusable saved values fall back. The tests change the fixture's device before Launch and
 * Restart, or hand JSON straight to a model's ApplyData, then read the effect from the water,
 * terrain, screen, camera and locale.
 */
#include "engine/render/camera.h"
#include "engine/render/terrain.h"
#include "engine/render/water_surface.h"
#include "game/shell/settings/controlls_model.h"
#include "game/shell/settings/quality_model.h"
#include "kits/localization/localization.h"
#include "support/hud.h"

namespace Tolvan {
namespace {

using testing::Each;
using testing::Field;
using testing::Pointee;

class SettingsTest : public GameTest {
protected:
    static QualityModel& Quality() { return *Models().qualityModel; }
};

TEST_F(SettingsTest, TheFirstRunPicksThePresetByMemoryAndLaterRunsKeepIt) {
    struct Case {
        int megabytes;
        WaterDetail water;
        float treeDistance;
    };
    for (const Case expected : {Case{2499, WaterDetail::Plain, 500}, Case{4500, WaterDetail::Sparkling, 800}}) {
        // Both files must go, or the second case would start from the first one's save and not as
        // a first run.
        std::filesystem::remove(folder / "slot-1.json");
        std::filesystem::remove(folder / "slot-1.previous.json");
        device.memoryMegabytes = expected.megabytes;
        Launch();
        // Two different presets are expected, so one picked anew for 3000 would fail at least one
        // case.
        device.memoryMegabytes = 3000;
        Restart();
        EXPECT_THAT(WaterSurface::All(), Each(Pointee(Field(&WaterSurface::detail, expected.water))));
        EXPECT_EQ(Terrain::Active()->quality.treeDistance, expected.treeDistance);
    }

    const std::size_t waters = WaterSurface::All().size();
    Quality().SetSelectedConfig(Quality().QualityConfigs()[1]);
    EXPECT_EQ(WaterSurface::All().size(), waters);
    EXPECT_THAT(WaterSurface::All(), Each(Pointee(Field(&WaterSurface::detail, WaterDetail::Rippling))));
}

TEST_F(SettingsTest, SavedChoicesThatAreOutOfRangeFallBack) {
    // Index 7 ends at 2, but -4 below ends at the middle preset 1, not at 0. Frame rate option 3
    // falls back to 30, while 2 is valid and gives 120.
    Quality().ApplyData(R"({"selectedConfigIndex": 7, "selectedTargetFrameRateOption": 3})");
    EXPECT_EQ(Quality().SelectedConfigIndex(), 2);
    EXPECT_EQ(Screen::Instance().TargetFrameRate(), 30);

    Quality().ApplyData(R"({"selectedConfigIndex": -4, "selectedTargetFrameRateOption": 2})");
    EXPECT_EQ(&Quality().SelectedConfig(), &Quality().QualityConfigs()[1]);
    EXPECT_EQ(Screen::Instance().TargetFrameRate(), 120);
}

TEST_F(SettingsTest, AnAbsurdSavedSensitivityLeavesTheViewSomewhere) {
    // 3e38 still fits a float, but multiplied by a drag of 80 it would overflow to infinity.
    Models().ControllsModel->ApplyData(R"({"sensitivity": 3e38})");
    Finger().Press(Hud::Pad()).MoveBy({0.5f, 0}).MoveBy({80, 40}, 4).Lift();
    EXPECT_NEAR(glm::length(Camera::Main()->GetNode().Forward()), 1, 1e-3f);
}

TEST_F(SettingsTest, TheLanguageIsTheDevicesUntilOneIsSaved) {
    device.language = "Chinese (Simplified)";
    Launch();
    EXPECT_EQ(Localization::Instance().SelectedLocale().code, "zh-Hans");

    device.language = "English";
    Restart();
    EXPECT_EQ(Localization::Instance().SelectedLocale().code, "zh-Hans");
}

} // namespace
} // namespace Tolvan
