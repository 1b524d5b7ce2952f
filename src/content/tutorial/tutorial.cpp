#include "content/tutorial/tutorial.h"

#include "content/scenes/main_scene_builder.h"
#include "game/tutorial/hints/tutorial_messages_model.h"
#include "game/tutorial/hints/tutorial_messages_view.h"
#include "game/tutorial/tutorial_controller.h"
#include "game/tutorial/tutorial_model.h"

namespace Tolvan {

// Low in the window layer, clear of the middle where the windows' lists and buttons are.
constexpr Vec2 defaultHintPosition{0, -400};

void AddTutorial(MainSceneBuilder& scene) {
    scene.AddModel(&ModelsHolder::TutorialModel, "TutorialModel");
    scene.AddModel(&ModelsHolder::tutorialMessagesModel, "TutorialMessagesModel").defaultMessagePosition =
        defaultHintPosition;
    scene.AddController<ActivateTutorialMessagesViewController>(ControllerID::ActivateTutorialMessagesView);
    scene.AddController<TutorialController>(ControllerID::Tutorial);
}

} // namespace Tolvan
