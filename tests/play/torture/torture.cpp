/*
 * Drives the game one frame at a time for seeded tests and judges its state between steps. Frame
 * keeps two tallies, of frames in an unbroken scene transition and of frames with nothing under
 * the player, and IsSound fails the run once either grows too long. ReachControl runs the engine
 * directly while the game is still loading, so those frames move the whereabouts on but enter
 * neither tally.
 */
#include "play/torture/torture.h"

#include "engine/core/scenes.h"
#include "engine/physics/physics.h"
#include "engine/ui/element.h"
#include "engine/ui/ui.h"
#include "game/framework/layers.h"
#include "game/framework/views/views_system.h"
#include "support/fingers.h"

#include <cmath>

namespace Tolvan {
namespace {

// A dungeon loads in a few dozen frames; this many means the loading screen will never go.
constexpr int longestTransitionFrames = 3000;
// A player who falls off the world is put back on the ground after a long fall, but not after this long.
constexpr int longestFallFrames = 1500;

// The windows that stop game time while they are open. With none of them open, the game must run.
constexpr std::array pausingViews{ViewConfigID::Settings,  ViewConfigID::Death,       ViewConfigID::MainMenu,
                                  ViewConfigID::Store,     ViewConfigID::RateMePopup, ViewConfigID::Map,
                                  ViewConfigID::OfferPopup};

} // namespace

bool IsShown(ViewConfigID id) {
    return Views().IsShow(id);
}

TortureTest::TortureTest(std::uint64_t runSeed, std::string run, TutorialPlay tutorial)
    : Watched(std::move(run)), GameTest(tutorial, runSeed, FirstMorning()), seed(runSeed), random(runSeed) {}

LocalTime TortureTest::FirstMorning() {
    return LocalTime::FromDate(2026, 3, 2).PlusHours(7);
}

void TortureTest::Frame(double seconds) {
    where.SetFrame(++frame);
    Engine::Instance().RunFrame(seconds);
    const bool transition = Models().sceneTransitionModel->IsSceneTransition();
    // Both tallies count frames in a row: one frame outside a transition sets this back to 0.
    framesInTransition = transition ? framesInTransition + 1 : 0;
    // The debug window's places, for one, lie over nothing while a dungeon is loaded.
    if (transition || Time::Scale() == 0 || PlayerLocomotion().TimeScale() == 0) return;
    // The ray starts half a unit above the feet, so that ground level with them still lies below
    // its origin. Water counts as something to be over.
    const bool overSomething = Physics::Raycast(Models().playerGO->Position() + Axis::up * 0.5f, -Axis::up, 2000,
                                                LayerMask{Layer::Ground, Layer::Water, Layer::Default})
                                   .has_value();
    // Frames that return early above leave this tally as it was, so a pause in the middle of a
    // fall neither lengthens nor forgives it.
    framesLost = overSomething ? 0 : framesLost + 1;
}

void TortureTest::Frames(int count, double seconds) {
    while (count-- > 0) Frame(seconds);
}

void TortureTest::ReachControl() {
    // With no scene loaded the index is an empty optional, which compares less than any value, so
    // the loop goes on. The model is tested for null before it is asked about a transition.
    for (int frames = 0; Scenes::Instance().CurrentIndex() <= SceneIndex::Start || !Models().sceneTransitionModel ||
                         Models().sceneTransitionModel->IsSceneTransition();
         ++frames) {
        if (frames > longestTransitionFrames) {
            Failed("the game never reached the island");
            return;
        }
        where.SetFrame(++frame);
        // Not Frame(), which reads models that may not exist yet at the title. The longer step of
        // 0.1 s hurries the loading along.
        Engine::Instance().RunFrame(0.1);
        HoldTutorial();
    }
    // An ordinary frame, which brings the transition tally up to date before the next check.
    Frame();
}

void TortureTest::Relaunch(bool saved) {
    const LocalTime moment = LocalClock::Now();
    if (saved) Engine::Instance().Quit();
    // Each relaunch gets a seed of its own that still follows from the run's: with seed 7, the
    // first sets 8 and the second 9.
    randomSeed = seed + static_cast<std::uint64_t>(++relaunches);
    Start();
    LocalClock::Set(moment);
    ReachControl();
}

bool TortureTest::Failed(std::string_view what) {
    ADD_FAILURE() << what << "\n  at " << where.Text();
    return false;
}

bool TortureTest::IsSound() {
    if (Lines errors = TakeErrors(); !errors.empty())
        return Failed(fmt::format("an error line: {}", fmt::join(errors, "\n    ")));
    if (framesInTransition > longestTransitionFrames) return Failed("the move between scenes never ends");

    const bool transition = Models().sceneTransitionModel->IsSceneTransition();
    // Also holds during a transition, unlike the checks further down.
    if (Time::Scale() == 0 && std::ranges::none_of(pausingViews, IsShown))
        return Failed("the game is paused with no window open");
    if (!transition && PlayerLocomotion().TimeScale() == 0) return Failed("the player is frozen outside a load");
    if (transition && !IsShown(ViewConfigID::SceneLoading))
        return Failed("a load is under way with nothing to show it");

    // NaN must be tested for by itself: it is not greater than 1e5, so the bound alone would let
    // it through.
    const Vec3 feet = Models().playerGO->Position();
    if (!std::isfinite(feet.x) || !std::isfinite(feet.y) || !std::isfinite(feet.z) ||
        glm::any(glm::greaterThan(glm::abs(feet), Vec3(1e5f))))
        return Failed(fmt::format("the player is nowhere: {} {} {}", feet.x, feet.y, feet.z));
    if (transition) return true;

    const int scene = Models().sceneTransitionModel->CurrentSceneIndex();
    // An empty index differs from every scene number, so having no scene loaded fails here too,
    // and is printed as -1.
    if (Scenes::Instance().CurrentIndex() != scene)
        return Failed(fmt::format("scene {} is loaded, but the game thinks it is in {}",
                                  Scenes::Instance().CurrentIndex().value_or(-1), scene));
    if (framesLost > longestFallFrames)
        return Failed(fmt::format("the player falls and falls in scene {}: {} {} {}", scene, feet.x, feet.y, feet.z));
    return true;
}

std::vector<Vec2> TortureTest::Reachable() {
    // The rectangles read below are only right for a current layout.
    Ui::Instance().LayOutIfStale();
    std::vector<Vec2> reachable;
    // A center on the far edge is already off the screen: at a width of 1920, x = 1919 is kept and
    // 1920 dropped. The result may be empty, so callers check before picking from it.
    for (const Element* element : Ui::Instance().Stacked()) {
        const Vec2 center = element->ScreenRect().Center();
        if (element->takesTouches && glm::all(glm::greaterThanEqual(center, Vec2(0))) &&
            glm::all(glm::lessThan(center, Vec2(Screen::Instance().Size()))) && TouchGoesTo(center, element->GetNode()))
            reachable.push_back(center);
    }
    return reachable;
}

void TortureTest::Press(Vec2 pixel, int frames) {
    // A new id for each press keeps it apart from any finger still down.
    const FingerId finger = ++lastFinger;
    Input::Instance().Feed({finger, TouchPhase::Began, pixel});
    Frames(frames);
    Input::Instance().Feed({finger, TouchPhase::Ended, pixel});
    Frames(2);
}

} // namespace Tolvan
