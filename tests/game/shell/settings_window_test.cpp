/*
 * Drives the settings window by touch and checks that its controls act on the running game. The
 * helpers open the window through its button, pick dropdown rows and close it again, while two
 * probes measure the turn of a drag and the loudness of a click. Effects are read from the engine
 * and the models, not just from the window, and again after a restart. The pause, the banner and
 * the outgoing links are checked as well.
 */
#include "content/tables/tables.h"
#include "engine/audio/audio_output.h"
#include "engine/core/device.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/water_surface.h"
#include "game/framework/game_pause_model.h"
#include "game/framework/general_sounds.h"
#include "game/player/bars/bar_models.h"
#include "game/shell/settings/controlls_model.h"
#include "game/shell/settings/quality_model.h"
#include "game/shell/settings/settings_view.h"
#include "game/shell/settings/sound_model.h"
#include "game/shell/widgets/button_view.h"
#include "game/store/ads_model.h"
#include "game/store/purchases_model.h"
#include "game/store/rate_game_model.h"
#include "kits/localization/localization.h"
#include "support/adverts.h"
#include "support/hud.h"

namespace Tolvan {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::Pointee;

class SettingsWindowTest : public GameTest {
protected:
    static SettingsView& Open() {
        Tap(*ShownView<SettingsButtonView>(ViewConfigID::SettingsButton).GetNode().FindBelow<Button>());
        return ShownView<SettingsView>(ViewConfigID::Settings);
    }

    static void Choose(Dropdown& dropdown, std::size_t index) {
        // The first tap opens the list. Its toggles are the options in order, counted from 0.
        Tap(dropdown);
        Tap(*dropdown.list->GetNode().FindAllBelow<Toggle>().at(index));
    }

    // Relies on the closing button being the first ButtonView found below the window.
    static void Close(SettingsView& window) { Tap(*window.GetNode().FindBelow<ButtonView>()); }

    // How far a drag across the touch pad turns the view, in degrees.
    static float TurnOfADrag() {
        // The heading is the angle about the vertical, from z towards x: facing along z gives 0,
        // along x 90.
        const auto heading = [] {
            const Vec3 forward = Camera::Main()->GetNode().Forward();
            return glm::degrees(std::atan2(forward.x, forward.z));
        };
        const float before = heading();
        Finger().Press(Hud::Pad()).MoveBy({0.5f, 0}).MoveBy({40, 0}, 4).Lift();
        // Both headings lie between -180 and 180 and are subtracted plainly, so the drag must not
        // carry the view across that seam.
        return heading() - before;
    }

    // The loudest sample of a click, as a player would hear it.
    static float LoudnessOfAClick() {
        const AudioOutput output(AudioOutput::Kind::Loopback);
        const GeneralSoundsModel& sounds = *Models().generalSoundsModel;
        sounds.PlaySound(sounds.sounds.buttonClick);
        float peak = 0;
        // Listens for ten rounds, as the click is spread over several frames. The peak is the
        // largest absolute value in either channel: a sample of (0.2, -0.3) gives 0.3.
        for (int frame = 0; frame < 10; ++frame) {
            RunFrames();
            for (const Vec2 sample : output.Listen(Time::physicsStepSeconds))
                peak = std::max({peak, std::abs(sample.x), std::abs(sample.y)});
        }
        return peak;
    }
};

TEST_F(SettingsWindowTest, TheButtonOpensAWindowThatPausesUntilItIsClosedOrThePlayerDies) {
    SettingsView& window = Open();
    EXPECT_EQ(Time::Scale(), 0);
    RunUntilAdvertsLoad();
    EXPECT_TRUE(BannerShows());
    // Run with the banner up, so that a button it covers would lose its touch and fail by name.
    for (const Ref<ButtonView>& button : window.GetNode().FindAllBelow<ButtonView>())
        EXPECT_TRUE(TouchGoesTo(*button, button->GetNode())) << button->Text() << " lies under the banner";
    Close(window);
    EXPECT_FALSE(Views().IsShow(ViewConfigID::Settings));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(BannerShows());

    // Two sources now hold the pause, the main menu and the window. Death closes the window and
    // adds a hold of its own, so time runs again only after both MainMenu and Death are released.
    Models().gamePauseModel->Pause(GamePauseSource::MainMenu);
    Open();
    Models().playerHealthModel->SetHealth(0);
    EXPECT_FALSE(Views().IsShow(ViewConfigID::Settings));
    EXPECT_EQ(Time::Scale(), 0) << "the other source still holds the pause";
    Models().gamePauseModel->Unpause(GamePauseSource::MainMenu);
    Models().gamePauseModel->Unpause(GamePauseSource::Death);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(SettingsWindowTest, OnlyAPlayerWhoNeverPaidSeesABanner) {
    Models().purchasesModel->SetAnyRealMoneyPurchaseWasMade(true);
    SettingsView& window = Open();
    RunUntilAdvertsLoad();
    EXPECT_FALSE(BannerShows());
    Close(window);
}

TEST_F(SettingsWindowTest, EveryControlTakesEffectAtOnceAndOutlastsARestart) {
    // Both probes run before any setting is changed. The click must exceed 0.01 here, which proves
    // that the loopback hears it; a later peak below 0.001 then means that the sound is off.
    const float usualTurn = TurnOfADrag();
    const float usualClick = LoudnessOfAClick();
    EXPECT_GT(usualClick, 0.01f);

    SettingsView& window = Open();
    Choose(*window.languangeDropdown, 1);
    // The window is still open, so its title and the options of another dropdown must change
    // language in place.
    EXPECT_EQ(window.GetNode().FindBelow<Label>()->Text(), "设置");
    EXPECT_THAT(window.graphicsDropdown->Options(), ElementsAre("低", "中", "高"));

    Choose(*window.graphicsDropdown, 0);
    // Dropdown rows and quality levels are numbered differently: row 0 is level 1.
    EXPECT_EQ(Graphics::Instance().QualityLevel(), 1);
    EXPECT_THAT(WaterSurface::All(), Each(Pointee(Field(&WaterSurface::detail, WaterDetail::Plain))));

    Choose(*window.frameRateDropdown, 0);
    EXPECT_EQ(Screen::Instance().TargetFrameRate(), 30);

    Tap(*window.soundsToggle);
    EXPECT_FALSE(Models().soundModel->IsSoundsOn());

    // The drag goes far past the end of the slider, which must stop at its largest value, 250.
    Finger().Press(*window.sensitivitySlider).MoveBy({1, 0}).MoveBy({600, 0}).Lift();
    EXPECT_EQ(Models().ControllsModel->Sensitivity(), 250);
    Close(window);

    EXPECT_LT(LoudnessOfAClick(), 1e-3f);
    // The turn grows in proportion to the sensitivity, so a ratio of 2.5 at 250 means that the
    // usual value is 100.
    EXPECT_NEAR(TurnOfADrag() / usualTurn, 2.5f, 0.05f);

    Restart();
    EXPECT_EQ(Localization::Instance().SelectedLocale().code, "zh-Hans");
    EXPECT_EQ(Graphics::Instance().QualityLevel(), 1);
    EXPECT_EQ(Screen::Instance().TargetFrameRate(), 30);
    EXPECT_LT(LoudnessOfAClick(), 1e-3f);
    EXPECT_EQ(Models().ControllsModel->Sensitivity(), 250);
}

TEST_F(SettingsWindowTest, ItsButtonsOpenThePrivacyPolicyTheChatAndTheStoreListing) {
    Device::Instance().OnOpenUrl.Add(this, [](std::string_view address) { Note(std::string(address)); });
    const SettingsView& window = Open();
    // Empties the trace, so that the list below holds just what the taps add.
    TakeTrace();
    // Buttons are found by their translated text, whatever their place in the window. The keys
    // form the outer loop, so the taps follow their order, which ElementsAre then checks. Buttons
    // without a text are skipped before Text() is asked for.
    for (const char* key : {"Key_Privacy_Policy", "Key_Chat_Group", "Key_Rate_Game"})
        for (const Ref<ButtonView>& button : window.GetNode().FindAllBelow<ButtonView>())
            if (button->text && button->Text() == Localization::Instance().Text("UI Table", key)) Tap(*button);

    const Links& links = Tables::Instance().links;
    EXPECT_THAT(TakeTrace(), ElementsAre(links.privacyPolicy, links.chatGroup, Models().rateGameModel->StoreLink()));
    EXPECT_TRUE(Models().rateGameModel->GameRated());
}

TEST_F(SettingsWindowTest, AnAbsurdSavedChoiceShowsWhatIsInEffectAndChangesNothingUntilTouched) {
    Models().qualityModel->ApplyData(R"({"selectedConfigIndex": -4, "selectedTargetFrameRateOption": 7})");
    Models().ControllsModel->ApplyData(R"({"sensitivity": 400})");
    SettingsView& window = Open();
    EXPECT_EQ(window.graphicsDropdown->caption->Text(), "Medium");
    EXPECT_EQ(window.frameRateDropdown->caption->Text(), "30");
    // 400 lies beyond the slider's 250. Opening the window must not write the slider's own limit
    // back into the model.
    EXPECT_EQ(Models().ControllsModel->Sensitivity(), 400);

    Choose(*window.graphicsDropdown, 0);
    Choose(*window.frameRateDropdown, 2);
    EXPECT_EQ(Models().qualityModel->SelectedConfigIndex(), 0);
    EXPECT_EQ(Screen::Instance().TargetFrameRate(), 120);
}

} // namespace
} // namespace Tolvan
