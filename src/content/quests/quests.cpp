#include "content/quests/quests.h"

#include "content/scenes/main_scene_builder.h"
#include "content/tables/tables.h"
#include "game/quests/daily/quests_controller.h"
#include "game/quests/daily/quests_model.h"
#include "game/quests/story/main_quests_controller.h"
#include "game/quests/story/main_quests_model.h"

namespace Tolvan {

void AddQuests(MainSceneBuilder& scene) {
    const QuestTables& tables = Tables::Instance().quests;
    auto& daily = scene.AddModel(&ModelsHolder::questsModel, "QuestsModel");
    daily.levelPoolsList = tables.levelPools;
    daily.maxQuestsCount = tables.maxQuestsCount;
    auto& story = scene.AddModel(&ModelsHolder::mainQuestsModel, "MainQuestsModel");
    story.chapterDatas = tables.chapters;
    story.data.activeChapterID = tables.firstChapterID;

    scene.AddController<QuestsController>(ControllerID::Quests);
    scene.AddController<MainQuestsController>(ControllerID::MainQuests);
}

} // namespace Tolvan
