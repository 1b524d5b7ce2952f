#include "content/tutorial/tutorial.h"

#include "content/scenes/main_scene_builder.h"
#include "game/tutorial/tutorial_model.h"

namespace Tolvan {

void AddTutorial(MainSceneBuilder& scene) {
    scene.AddModel(&ModelsHolder::TutorialModel, "TutorialModel");
}

} // namespace Tolvan
