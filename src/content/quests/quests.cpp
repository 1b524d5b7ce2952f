/*
 * Puts the models and controllers of the daily quests, the story and the message panel into the
 * main scene, filling the quest and story models from the table before their controllers are
 * added.
 */
#include "content/quests/quests.h"

#include "content/scenes/main_scene_builder.h"
#include "content/tables/tables.h"
#include "game/quests/daily/quests_controller.h"
#include "game/quests/daily/quests_model.h"
#include "game/quests/panel/quests_messages.h"
#include "game/quests/screens/quests_button.h"
#include "game/quests/story/main_quests_controller.h"
#include "game/quests/story/main_quests_model.h"

namespace Tolvan {

void AddQuests(MainSceneBuilder& scene) {
    const QuestTables& tables = Tables::Instance().quests;
    auto& daily = scene.AddModel(&ModelsHolder::questsModel, "QuestsModel");
    // The table is const, so the models take copies and what happens to them in play leaves the
    // table as it was read.
    daily.levelPoolsList = tables.levelPools;
    daily.maxQuestsCount = tables.maxQuestsCount;
    auto& story = scene.AddModel(&ModelsHolder::mainQuestsModel, "MainQuestsModel");
    story.chapterDatas = tables.chapters;
    // Only the starting chapter is set; ReadStory has already refused a table where this id names
    // no chapter.
    story.data.activeChapterID = tables.firstChapterID;

    scene.AddController<QuestsController>(ControllerID::Quests);
    scene.AddController<MainQuestsController>(ControllerID::MainQuests);
    scene.AddController<ActivateQuestsButtonController>(ControllerID::ActivateQuestsButton);

    scene.AddModel(&ModelsHolder::questsMessagesModel, "QuestsMessagesModel").defaultQuestIcon = Sprite::Icon("scroll");
    // The panel is up before anyone asks it for a line.
    scene.AddController<ActivateQuestsMessageViewController>(ControllerID::ActivateQuestsMessageView);
    scene.AddController<QuestsMessagesController>(ControllerID::QuestsMessages);
}

} // namespace Tolvan
