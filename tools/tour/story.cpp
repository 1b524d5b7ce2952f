#include "content/dungeons/hold_plan.h"
#include "content/dungeons/mine_plan.h"
#include "content/dungeons/temple_plan.h"
#include "content/island/places.h"
#include "content/quests/story_world.h"
#include "content/scenes/scene_indices.h"
#include "game/framework/models_holder.h"
#include "game/player/cursors/interaction_cursors_model.h"
#include "game/quests/story/main_quests_model.h"
#include "game/quests/world/story_objects.h"
#include "game/shell/menu/main_menu.h"
#include "game/tutorial/tutorial_model.h"
#include "game/world/scenes/scene_transition_model.h"
#include "tour/tour.h"

#include <fmt/format.h>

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

// The story's things hang from its activators' parent.
Node* StoryThing(std::string_view name) {
    for (const Ref<QuestObjectsActivator>& activator :
         SceneTree::Instance().Top().FindAllBelow<QuestObjectsActivator>(Search::All))
        if (Node* parent = activator->GetNode().Parent())
            for (Node* child : parent->Children())
                if (child->name == name) return child;
    return nullptr;
}

// On its step, from a few metres off and a little above, with its pointer over it.
void ShootFind(Stage& stage, const Tour& tour, int chapter, StoryStep step, std::string_view name, float heading) {
    MainQuestsModel& story = *Models().mainQuestsModel;
    story.SetActiveChapterID(chapter);
    story.SetQuestActiveStepIndex(step.questID, step.stepIndex);
    const Node* thing = StoryThing(name);
    if (!thing) return;
    // Far enough back that it lies below the middle of the view, where the cursor would cover it.
    const Vec3 back = FromEuler({0, heading, 0}) * Axis::forward * -3.2f;
    Stage::StandAt(thing->Position() + back, heading, 16);
    Stage::Run(0.5);
    tour.Shoot(stage, fmt::format("story-find-{}", name));
}

void ShootInDungeon(Stage& stage, const Tour& tour, int scene, std::string_view arrival, int chapter, StoryStep step,
                    std::string_view name, float heading) {
    Models().sceneTransitionModel->TransitScene(scene, arrival);
    Stage::RunUntilControl();
    ShootFind(stage, tour, chapter, step, name, heading);
}

} // namespace

void TourStory(const Tour& tour) {
    Stage stage;
    Stage::RunUntilControl();
    // The story's first morning: the wreck still smokes on the beach.
    Models().TutorialModel->SetIsTutorialComplete(true);
    Stage::Run(0.2);
    if (const Node* smoke = StoryThing("WreckSmoke")) {
        Stage::StandAt(smoke->Position() + Vec3{-7, 0, -6}, 50, 6);
        Stage::Run(3);
        tour.Shoot(stage, "story-wreck-smoke");
    }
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

    // What the castaway left about the island and below it, each on its own step.
    using namespace StorySteps;
    ShootFind(stage, tour, 3, readMidPage, "MidPage", 0);
    ShootFind(stage, tour, 3, readSwampPage, "SwampPage", 270);
    ShootFind(stage, tour, 4, openTempleLock, "TempleLock", 0);
    ShootFind(stage, tour, 4, readTemplePage, "TemplePage", 90);
    ShootFind(stage, tour, 5, lightBeacon, "Beacon", 30);

    // The end: the beacon burns on the tower, and a sail stands off the beach where the player came ashore.
    for (const int quest : {16, 17, 18, 19}) story.SetQuestIsComplete(quest, true);
    if (const Node* fire = StoryThing("BeaconFire")) {
        Stage::StandAt(fire->Position() + Vec3{-5, 0, -6}, 40, 8);
        Stage::Run(1.5);
        tour.Shoot(stage, "story-beacon-burning");
    }
    if (const Node* ship = StoryThing("RescueShip")) {
        const Vec3 shore = Places::start.position;
        Stage::StandAt(shore, glm::degrees(std::atan2(ship->Position().x - shore.x, ship->Position().z - shore.z)), 2);
        Stage::Run(0.5);
        tour.Shoot(stage, "story-rescue-ship");
    }

    // The window in the fourth chapter, partly done.
    story.SetActiveChapterID(4);
    story.SetQuestIsComplete(11, true);
    story.SetQuestActiveStepIndex(12, 1);
    story.SetQuestActiveStepProgress(12, 1);
    Models().mainMenuViewModel->Show(MainMenuTabs::Quests);
    Stage::Run(0.5);
    tour.Shoot(stage, "story-window-chapter-iv");
    Models().mainMenuViewModel->Hide();
    Stage::Run(0.3);

    ShootInDungeon(stage, tour, SceneIndex::Mine, MinePlan::arrivalID, 3, findMineKey, "MineKey", 300);
    ShootInDungeon(stage, tour, SceneIndex::TempleDepths, TemplePlan::arrivalID, 4, findTempleIdol, "TempleIdol", 0);
    ShootInDungeon(stage, tour, SceneIndex::Hold, HoldPlan::arrivalID, 5, findHoldCompass, "HoldCompass", 0);
}

} // namespace Tolvan
