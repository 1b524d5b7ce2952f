#include "content/quests/story_world.h"
#include "game/framework/models_holder.h"
#include "game/player/cursors/interaction_cursors_model.h"
#include "game/quests/story/main_quests_model.h"
#include "game/quests/world/story_objects.h"
#include "game/tutorial/tutorial_model.h"
#include "tour/tour.h"

#include <cmath>

namespace Tolvan {
namespace {

// A few steps out from the charge, facing the heap behind it.
void FaceTheGatehouse(const Node& charge) {
    const Vec3 out = charge.Rotation() * Axis::forward;
    const float heading = glm::degrees(std::atan2(-out.x, -out.z));
    Stage::StandAt(charge.Position() + out * 2.6f, heading, 22);
    Stage::Run(0.5);
}

} // namespace

void TourStory(const Tour& tour) {
    Stage stage;
    Stage::RunUntilControl();
    Node& charge = SceneTree::Instance().Top().FindBelow<TowerPathExplosion>(Search::All)->GetNode();
    FaceTheGatehouse(charge);
    tour.Shoot(stage, "story-tower-blocked");

    MainQuestsModel& story = *Models().mainQuestsModel;
    story.SetActiveChapterID(2);
    story.SetQuestActiveStepIndex(towerQuestID, chargeStepIndex);
    story.SetQuestActiveStepProgress(towerQuestID, 1);
    // The story sets up the chapter's conditions as it starts.
    Models().TutorialModel->SetIsTutorialComplete(true);
    FaceTheGatehouse(charge);
    tour.Shoot(stage, "story-tower-charge-asked");

    Models().interactionCursorsModel->InteractionTap();
    Stage::Run(1);
    tour.Shoot(stage, "story-tower-charge-set");
    Stage::Run(4.2);
    tour.Shoot(stage, "story-tower-blast");
    Stage::Run(4);
    tour.Shoot(stage, "story-tower-path-open");
}

} // namespace Tolvan
