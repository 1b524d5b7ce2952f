/*
 * Runs the game in a window on a virtual display, sends it mouse and keyboard commands through
 * that display, and reads the game's own objects to see what came of them. Waiting is what drives
 * the game: events are pumped and frames are run and drawn only inside Eventually, so a command
 * has no effect on the game until the next wait. The one test is a single chain, in which each
 * stage starts from where the last left the player.
 */
#include "content/game.h"
#include "engine/host/event_pump.h"
#include "engine/host/window.h"
#include "engine/render/renderer.h"
#include "game/framework/startup/start_cutscene_controller.h"
#include "game/player/bars/bar_models.h"
#include "game/world/water/water_detector.h"
#include "kits/character/first_person_view.h"
#include "support/hud.h"
#include "support/virtual_display.h"

#include <cstdlib>

namespace Tolvan {
namespace {

// The game in a real window, worked from outside with the mouse and the keyboard, and watched from inside. Its frames
// are of a fixed length, so that it plays the same on a slow machine.
class WindowTest : public SandboxTest {
protected:
    static constexpr double frameSeconds = 0.05;

    WindowTest() { display.FocusGame(); }

    // The limit is real time, while each pass advances the game by a fixed 0.05 seconds, so 20
    // passes make one game second however long they take. The condition is tested before each
    // frame, so one that already holds runs none.
    bool Eventually(const std::function<bool()>& holds, double withinSeconds = 5) {
        for (const double end = Time::RealNow() + withinSeconds; Time::RealNow() < end;) {
            if (holds()) return true;
            events.Pump();
            Engine::Instance().RunFrame(frameSeconds);
            renderer.Draw();
            window.Present();
        }
        return false;
    }

    // The condition never holds, so frames run for the whole real time given.
    void Wait(double seconds) {
        Eventually([] { return false; }, seconds);
    }

    void MoveMouseTo(ScreenPoint point, const std::string& then = {}) const {
        const glm::ivec2 pixel(point.pixel);
        // The game counts y up from the bottom and the display down from the top: at a height of
        // 720, y 100 becomes 620. What follows goes in the same command, so it happens at the new
        // position.
        display.Do(fmt::format("mousemove {} {} {}", pixel.x, Screen::Instance().Size().y - pixel.y, then));
    }

    static Window OpenOn(const VirtualDisplay& display) {
        setenv("DISPLAY", display.Name().c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        return {"Tolvan", Window::Kind::OnDisplay};
    }

    // Members are built in this order: the window needs the display's name, and the event pump
    // needs the window. The constructor's body gives focus last, once the window exists.
    VirtualDisplay display;
    Game game{{.dataFolder = folder, .device = {.memoryMegabytes = 2048}}, BuildFolder() / "assets"};
    Window window = OpenOn(display);
    Renderer renderer{BuildFolder() / "assets"};
    EventPump events{window};
};

TEST_F(WindowTest, ANewPlayerSkipsTheStoryAndThenWalksLooksRunsJumpsWadesAndSwims) {
    Wait(1);
    const Ref<StartCutsceneController> story = SceneTree::Instance().Top().FindBelow<StartCutsceneController>();
    // Counting from 1 gives one tap fewer than there are steps: four steps take three taps.
    for (std::size_t picture = 1; picture < story->steps.size(); ++picture) {
        ASSERT_TRUE(Eventually([&] { return story->tapPrompt->IsActive(); }, 6));
        MoveMouseTo(Hud::Pad(), "click 1");
        ASSERT_TRUE(Eventually([&] { return !story->tapPrompt->IsActive(); }, 2)) << "the tap did not skip";
    }
    ASSERT_TRUE(Eventually([] { return Scenes::Instance().CurrentIndex() == SceneIndex::Island; }));
    Wait(0.5);
    const CharacterLocomotion& player = PlayerLocomotion();
    const WaterDetector& water = *Models().playerWaterDetector;
    const auto speed = [&] { return glm::length(OnMap(player.Velocity())); };

    MoveMouseTo(Hud::ButtonFor("Jump"), "click 1");
    EXPECT_TRUE(Eventually([&] { return player.Velocity().y > 2; }));
    EXPECT_TRUE(Eventually([&] { return player.IsGrounded(); }));

    // With the mouse as a finger: round to the sea, and towards it.
    const float heading = player.Heading();
    MoveMouseTo(Vec2{400, 450}, "mousedown 1 mousemove_relative 600 0 mouseup 1");
    EXPECT_TRUE(Eventually([&] { return std::abs(player.Heading() - heading - 135) < 2; })) << player.Heading();
    // The double dash keeps -90 from being read as an option. Up is negative on the display, so
    // this pushes the stick forward, and it stays held until the mouseup below.
    MoveMouseTo(*Hud::Joystick().m_Joystick, "mousedown 1 mousemove_relative -- 0 -90");
    EXPECT_TRUE(Eventually([&] { return speed() > 3.5f; }));
    display.Do("mouseup 1");
    EXPECT_TRUE(Eventually([&] { return speed() == 0; }));

    // With the keyboard and a captured mouse.
    display.Do("key F1");
    ASSERT_TRUE(Eventually([] { return Input::Instance().IsCursorCaptured(); }));
    Wait(0.5);
    display.Do("mousemove_relative 0 60");
    EXPECT_TRUE(Eventually([&] { return player.GetNode().FindBelow<FirstPersonView>()->Pitch() > 3; }));
    display.Do("click 1");
    // With the cursor captured, a click has no position of its own and arrives as a touch at the
    // middle of the screen.
    EXPECT_TRUE(Eventually([] {
        const std::span touches = Input::Instance().Touches();
        return !touches.empty() && touches.front().position == ScreenPoint::AtFraction(Vec2{0.5f}).pixel;
    }));
    // W stays down through the remaining checks, while Shift is pressed and let go at once.
    display.Do("keydown w key Shift_L");
    EXPECT_TRUE(Eventually([&] { return speed() > 6.5f && !Models().playerStaminaModel->IsFull(); }));
    // Wading has to be seen before swimming, since this check fails once the player swims.
    EXPECT_TRUE(Eventually([&] { return water.IsInWater() && !water.IsSwim(); }, 10));
    EXPECT_TRUE(Eventually([&] { return water.IsSwim(); }, 15));
}

} // namespace
} // namespace Tolvan
