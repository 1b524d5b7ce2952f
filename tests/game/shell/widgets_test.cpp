/*
 * Checks small interface pieces on a bare test screen: buttons, bars with a trailing fill, looping
 * animations and the frame rate label. Each test adds its piece, calls Show and then steps time by
 * hand, so the expected values follow from the seconds run.
 */
#include "content/screens/control_pieces.h"
#include "engine/audio/audio.h"
#include "game/framework/game_pause_model.h"
#include "game/framework/general_sounds.h"
#include "game/framework/models_holder.h"
#include "game/shell/widgets/info_labels.h"
#include "game/shell/widgets/looping_animations.h"
#include "support/screen_test.h"

namespace Tolvan {
namespace {

using testing::ElementsAre;
using WidgetsTest = ScreenTest;

TEST_F(WidgetsTest, AButtonAlwaysClicksOnceUnlessItIsGreyedOut) {
    Audio::Instance().OnOneShot.Add(this, [](const AudioClip& clip, const Node&) {
        if (clip == Models().generalSoundsModel->sounds.buttonClick) Note("click");
    });
    ButtonView& button = AddButton(screen, "Craft");
    // The click does not depend on listeners. The first tap gives "click" and "craft", the second,
    // with its listener removed, "click" alone, and the clone's tap another "click".
    button.RemoveAllListeners();
    Show();
    button.AddListener(this, Noting("craft"));
    Tap(button);
    button.RemoveAllListeners();
    Tap(button);
    const ButtonView& clone = CloneOf(button);
    Tap(clone);
    EXPECT_THAT(TakeTrace(), ElementsAre("click", "craft", "click", "click"));

    clone.SetInteractable(false);
    Tap(clone);
    EXPECT_THAT(TakeTrace(), ElementsAre());
    EXPECT_EQ(ElementOf(clone).Placement().opacity, 0.5f);
}

TEST_F(WidgetsTest, TheTrailOfABarWaitsAndThenCatchesUpWithEveryChange) {
    Slider& bar = AddBar(screen, Theme::health);
    const Image& trail = *bar.GetNode().Get<DifferenceFill>()->image;
    Show();
    bar.SetValue(0.5f);
    // The trail stays at 1 for 0.18 s. The next frame covers a fifth of the gap down to 0.5, which
    // gives 0.9.
    RunSeconds(0.18);
    EXPECT_EQ(trail.FillAmount(), 1);
    RunFrames();
    EXPECT_NEAR(trail.FillAmount(), 0.9f, 1e-4f);
    bar.SetValue(0.25f);
    RunSeconds(0.5);
    EXPECT_EQ(trail.FillAmount(), 0.25f);

    bar.SetValue(0.1f);
    // Hiding and showing the screen ends the wait: the trail stands at the bar's value at once.
    screen.GetNode().SetActive(false);
    Show();
    EXPECT_EQ(trail.FillAmount(), 0.1f);
    bar.SetValue(0);
    RunSeconds(0.6);
    EXPECT_EQ(trail.FillAmount(), 0);
}

TEST_F(WidgetsTest, InAPauseColorAndScaleGoOnButPositionStands) {
    auto& color = screen.Add<ColorAnimation>();
    color.image = screen.Add<Image>();
    color.color2 = Colors::black;
    auto& scale = screen.Add<ScaleAnimation>();
    scale.scale2 = Vec3{2};
    scale.delay = 0.2f;
    auto& position = screen.Add<UIPositionAnimation>();
    position.rectTransform = screen;
    position.position2 = {100, 0};
    Show();
    RunSeconds(0.1);
    Models().gamePauseModel->Pause(GamePauseSource::MainMenu);
    RunSeconds(0.5);
    // Switched off, the animations must ignore the next 0.1 s.
    screen.GetNode().SetActive(false);
    RunSeconds(0.1);

    // The values fit swings of 0.5 s each way. Color ran 0.6 s, a full swing to black and 0.1 s
    // back, so 0.2. Scale lost 0.2 s to its delay and is 0.8 of the way from 1 to 2. Position had
    // just the 0.1 s before the pause, a fifth of 100.
    EXPECT_NEAR(color.image->GetColor().r, 0.2f, 1e-3f);
    EXPECT_THAT(screen.GetNode().LocalScale(), IsNear(Vec3{1.8f}));
    EXPECT_NEAR(screen.AnchoredPosition().x, 20, 0.01f);
}

TEST_F(WidgetsTest, TheFrameRateIsShownOnceASecond) {
    Label& label = AddLabel(screen, {});
    screen.Add<ShowFPS>().fpsText = label;
    Show();
    // One frame of 1/30 s sets the first reading, 30. The 0.9 s after it end short of a full
    // second, so the label holds; the next 0.2 s pass it and show the usual 50.
    Engine::Instance().RunFrame(1.0 / 30);
    RunSeconds(0.9);
    EXPECT_EQ(label.Text(), "FPS: 30");
    RunSeconds(0.2);
    EXPECT_EQ(label.Text(), "FPS: 50");
}

} // namespace
} // namespace Tolvan
