/*
 * Starts the whole game and measures, in game time, when the texts, sound and scene change of the
 * opening story arrive. Launch builds the Game and runs three frames; the other helpers read the
 * live scene tree, so they need a launch first. RunUntil is both the wait and the stopwatch. A
 * further Launch in a test is a restart on the same data folder, which shows what the game
 * remembers between runs.
 */
#include "content/game.h"
#include "content/scenes/scene_indices.h"
#include "engine/ui/label.h"
#include "game/framework/startup/start_cutscene_controller.h"
#include "kits/services/analytics_service.h"
#include "support/allocations.h"
#include "support/fingers.h"

namespace Tolvan {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::StartsWith;

// The real game from its very first frame.
class StartupTest : public SandboxTest {
protected:
    void Launch(std::string language = "English") {
        // emplace destroys the Game already held before it builds the next one, so two of them do
        // not overlap.
        game.emplace(EngineSettings{.dataFolder = folder, .device = {.language = std::move(language)}},
                     BuildFolder() / "assets");
        RunFrames(3);
    }

    static StartCutsceneController& Cutscene() {
        // The result of the search is dereferenced at once, so the cutscene must be in the tree
        // when this is called.
        return *SceneTree::Instance().Top().FindBelow<StartCutsceneController>();
    }

    static std::vector<std::string> TextsOnScreen() {
        std::vector<std::string> texts;
        for (const auto& label : SceneTree::Instance().Top().FindAllBelow<Label>()) texts.push_back(label->Text());
        return texts;
    }

    static bool Shows(std::string_view words) { return testing::Value(TextsOnScreen(), Contains(HasSubstr(words))); }
    static bool IsInStartScene() { return Scenes::Instance().CurrentIndex() == SceneIndex::Start; }
    static void TapScreen() { Tap(ScreenPoint::AtFraction({0.1f, 0.8f})); }

    // Gives the game time that it took.
    static double RunUntil(const std::function<bool()>& isOver) {
        // The limit of 60 seconds ends a wait whose condition does not come, and the caller then
        // gets about 60, far from the times expected here.
        const double start = Time::Now();
        while (!isOver() && Time::Now() < start + 60) RunFrames();
        return Time::Now() - start;
    }

    std::optional<Game> game;
};

TEST_F(StartupTest, ATapCountsOnlyOnceThePromptShowsAndAStepEndsWithoutOne) {
    Launch();
    EXPECT_FALSE(Cutscene().ship->IsActive());
    EXPECT_NEAR(RunUntil([] { return Shows("Forty days"); }), 2.5, 0.1);

    RunSeconds(1);
    TapScreen();
    // One second has passed since the text came, so the prompt is due 3 seconds after it. The tap
    // at 1 second must neither hurry that nor end the step.
    EXPECT_NEAR(RunUntil([] { return Shows("Tap to continue"); }), 2, 0.1);
    RunSeconds(1);
    EXPECT_EQ(TextsOnScreen().size(), 2U) << "the early tap is lost, and the title is gone";
    EXPECT_EQ(AllocationsDuring([] { RunFrames(5); }), 0);

    TapScreen();
    EXPECT_FALSE(Shows("Tap to continue"));
    EXPECT_NEAR(RunUntil([] { return Shows("The storm"); }), 0.45, 0.1);
    // No tap is given here, so this is the whole length of a step that ends by itself.
    EXPECT_NEAR(RunUntil([] { return Shows("the reef"); }), 8.45, 0.1);
    RunFrames(2);
    EXPECT_EQ(TextsOnScreen().size(), 1U);
}

TEST_F(StartupTest, TheStoryPlaysOnEveryStartUntilItHasBeenSeenToItsEnd) {
    Launch();
    RunUntil([] { return Shows("strange shore") && Shows("Tap to continue"); });
    // Quitting while the prompt still waits leaves the story unfinished, so the next launch has to
    // tell it from "Forty days" again.
    Engine::Instance().Quit();

    Launch();
    EXPECT_LT(RunUntil([] { return Shows("Forty days"); }), 3);
    // An assertion, as front() on an empty list is undefined.
    ASSERT_EQ(Audio::Instance().Playing().size(), 1U);
    EXPECT_LT(Audio::Instance().Playing().front().volume, 0.2f) << "the sound fades in with the picture";
    RunSeconds(1);
    EXPECT_EQ(Audio::Instance().Playing().front().volume, 1);
    // Four untapped steps take 33.8 seconds, and one second of the first has already run, which
    // leaves 32.8.
    EXPECT_NEAR(RunUntil([] { return Cutscene().IsInitialized(); }), 4 * 8.45 - 1, 0.3);
    EXPECT_LT(RunUntil([] { return !IsInStartScene(); }), 1);

    Launch();
    EXPECT_TRUE(Cutscene().ship->IsActiveInTree());
    EXPECT_TRUE(AnalyticsService::Instance().IsInitialized()) << "the services start in the start scene";
    EXPECT_THAT(TextsOnScreen(), testing::ElementsAre(StartsWith("Version: ")));
    RunSeconds(1.9);
    EXPECT_TRUE(IsInStartScene());
    EXPECT_LT(RunUntil([] { return !IsInStartScene(); }), 1);
    EXPECT_EQ(Scenes::Instance().CurrentIndex(), SceneIndex::Main);
}

TEST_F(StartupTest, TheStoryIsToldInTheDevicesLanguageIfTheGameHasIt) {
    for (const auto& [language, prompt] :
         {std::pair{"Chinese (Simplified)", "点击继续"}, {"German", "Tap to continue"}}) {
        Launch(language);
        // The first text comes at about 2.5 seconds and its prompt 3 later, so at 6 the prompt is
        // up.
        RunSeconds(6);
        EXPECT_THAT(TextsOnScreen(), Contains(prompt));
    }
}

TEST_F(StartupTest, ThePictureCoversAScreenOfAnyShapeUndistorted) {
    Launch();
    const Element& sky = *Cutscene().ship->Parent()->Children().front()->Get<Element>();
    // The picture is 2.37 times as wide as it is high. The first two screens are narrower in shape
    // (1.33 and 2.33) and the last is wider (3.56), so both ways of overlapping the screen are
    // tried.
    for (const glm::ivec2 size : {glm::ivec2{1024, 768}, {1680, 720}, {1920, 540}}) {
        Screen::Instance().SetSize(size);
        RunFrames();
        const Rect area = sky.ScreenRect();
        EXPECT_TRUE(area.Grown(0.1f).Contains(Vec2{0}) && area.Grown(0.1f).Contains(size));
        EXPECT_NEAR(area.Size().x / area.Size().y, 2560.0 / 1080, 1e-3);
    }
}

} // namespace
} // namespace Tolvan
