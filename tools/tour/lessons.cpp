/*
 * Photographs the lessons on the controls and the bow, and the debug window with its list of
 * items, for each screen shape and language. Each function shows its view, lets it run for a
 * moment, shoots it and hides it again. The hiding matters, since the next language is shot on the
 * same stage and would otherwise find the old view still up.
 */
#include "game/framework/views/views_system.h"
#include "game/shell/debug/debug_commands.h"
#include "game/tutorial/controls/controlls_tutorial.h"
#include "tour/tour.h"

#include <fmt/format.h>

namespace Tolvan {
namespace {

// Each picture of the controls lesson, over the HUD that it points at, partway through its hand's move.
void ShootControlsLesson(const Tour& tour, Stage& stage, const std::string& suffix) {
    // These must match the names of the picture nodes below, as a name that matches none would
    // leave every picture switched off.
    constexpr std::array stages{"Joystick", "Touchpad", "Attack", "ScreenTap", "Jump", "Run"};
    for (const std::string_view name : stages) {
        auto& view = Views().Show<ControllsTutorialView>(ViewConfigID::ControllsTutorial);
        // All six are set on every round, so the picture of the round before goes off as the new
        // one comes on.
        for (Node* picture : {&view.JoystickTutorial(), &view.TouchpadTutorial(), &view.AttackButtonTutorial(),
                              &view.ScreenTapTutorial(), &view.JumpTutorial(), &view.RunTutorial()})
            picture->SetActive(picture->name == name);
        Stage::Run(0.3);
        tour.Shoot(stage, fmt::format("lesson-controls-{}-{}", name, suffix));
        Views().Hide(view);
        Stage::Run(Stage::frameSeconds);
    }
}

void ShootBowLesson(const Tour& tour, Stage& stage, const std::string& suffix) {
    IView& view = Views().Show(ViewConfigID::BowTutorial);
    Stage::Run(0.3);
    tour.Shoot(stage, "lesson-bow-" + suffix);
    Views().Hide(view);
}

// Shown directly: the tour is a release build, which has no button for it.
void ShootDebugWindow(const Tour& tour, Stage& stage, const std::string& suffix) {
    auto& window = Views().Show<DebugCommandsView>(ViewConfigID::DebugCommands);
    Stage::Run(0.5);
    tour.Shoot(stage, "debug-commands-" + suffix);
    // A tap made of a press and a release at the same point, with a frame after each so that they
    // arrive in separate frames. The point is taken from the button's place on the screen, so it
    // holds for every screen shape.
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        Input::Instance().Feed({0, phase, ElementOf(*window.itemsButton).ScreenRect().Center()});
        Stage::Run(Stage::frameSeconds);
    }
    Stage::Run(0.3);
    tour.Shoot(stage, "debug-items-" + suffix);
    Views().Hide(window);
}

} // namespace

void TourLessons(const Tour& tour) {
    Tour::InEveryShapeAndLanguage([&](Stage& stage, const std::string& suffix) {
        ShootControlsLesson(tour, stage, suffix);
        ShootBowLesson(tour, stage, suffix);
        ShootDebugWindow(tour, stage, suffix);
    });
}

} // namespace Tolvan
