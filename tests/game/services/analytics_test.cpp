/*
 * Plays through actions of the game and compares the lines they add to analytics.jsonl with the
 * exact events expected. NewEvents remembers how much of the file has been read, so each call
 * yields just what came since the call before; a test calls it once at the start to drop the
 * events of the launch. The other helpers bring about a craft, a gain of levels or a small story.
 */
#include "content/island/places.h"
#include "engine/core/data_folder.h"
#include "game/inventory/craft/craft_button.h"
#include "game/inventory/craft/craft_model.h"
#include "game/inventory/craft/craft_view.h"
#include "game/player/damage/player_damageable.h"
#include "game/quests/story/main_quests_controller.h"
#include "game/quests/story/main_quests_model.h"
#include "game/store/coins_model.h"
#include "game/store/store_model.h"
#include "game/tutorial/tutorial_model.h"
#include "game/world/enemies/enemy_damageable.h"
#include "kits/inventory/recipes.h"
#include "kits/saving/save_system.h"
#include "support/building.h"
#include "support/creatures.h"
#include "support/full_disk.h"

#include <sstream>

namespace Tolvan {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class AnalyticsTest : public BuildingGameTest {
protected:
    // The events written since the last call, a line each.
    Lines NewEvents() {
        // Reads the whole file again and skips the lines already seen: with 5 seen and 7 in the
        // file, the last 2 are returned. The min keeps the start of the range within the file
        // should it be shorter than before.
        Lines lines;
        std::istringstream text(Contents("analytics.jsonl"));
        for (std::string line; std::getline(text, line);) lines.push_back(line);
        Lines fresh(lines.begin() + static_cast<std::ptrdiff_t>(std::min(seen, lines.size())), lines.end());
        seen = lines.size();
        return fresh;
    }

    static MainQuestsModel& Story() { return *Models().mainQuestsModel; }

    static void CraftAnAxe() {
        // Leaves one recipe in the list, so the craft view has only the axe to offer, and hands
        // the player wood and stone for it. The first tap opens the view and the second crafts;
        // the view is hidden again so that it does not stay open for the next action.
        Models().craftModel->recipeDatas = {{RecipeRegister::Instance().Find("Axe Stone"), 1, 0}};
        PlayerInventory().MainItemCollection().AddItem({&Definition("Wood"), 2});
        PlayerInventory().MainItemCollection().AddItem({&Definition("Stone"), 2});
        Tap(*ShownView<CraftButtonView>(ViewConfigID::CraftButton).GetNode().FindBelow<Button>());
        Tap(*ShownView<CraftView>(ViewConfigID::Craft).craftButton);
        Views().Hide(ShownView<CraftView>(ViewConfigID::Craft));
        RunFrames();
    }

    static void GainTwoLevels() {
        const LevelingModel& leveling = *Models().levelingModel;
        const int level = leveling.PlayerLevel();
        // Adds what is left to the next level and then the whole of the one after. For example,
        // with 30 of 100 gained and 150 needed for the level after, it adds 100 - 30 + 150 = 220.
        Models().levelingModel->AddExperience(leveling.LevelsData().at(level + 1).experience -
                                              leveling.PlayerExperience() +
                                              leveling.LevelsData().at(level + 2).experience);
    }

    // One chapter of one quest that any experience finishes, then a second.
    static void StartStory() {
        MainQuestStepData step{.descriptionKey = "Key_Story_Camp_Wood",
                               .completeProgress = 1,
                               .questConditionData = ExperienceConditionData{}};
        MainQuestData quest{.id = 11, .completeDescriptionKey = "Key_Story_Camp_Done", .questStepDatas = {step}};
        // The second chapter needs no quests; it is there so that taking the first chapter's
        // reward has a chapter to start.
        Story().chapterDatas = {{.id = 1, .nameKey = "Key_Chapter_1", .quests = {quest}},
                                {.id = 2, .nameKey = "Key_Chapter_1", .quests = {}}};
        Story().SetActiveChapterID(1);
    }

    static Target& PlayerTarget() { return *Models().playerGO->FindBelow<TargetPlayer>(); }

    std::size_t seen = 0;
};

TEST_F(AnalyticsTest, EveryKindOfProgressIsReportedByTheActionThatMakesIt) {
    const Vec3 place = ClearPlace();
    NewEvents();
    // Filled by the row that kills the wolf and used as the killer in the two rows after it, so it
    // has to outlive the lambdas.
    Ref<Target> wolf;
    // The rows run in order and build on one another: the story starts before the experience that
    // ends quest 11, and that comes before the chapter's reward is taken. An empty list means that
    // the action must write nothing, as when a quest's flag is taken back.
    const std::vector<std::pair<std::function<void()>, Lines>> table{
        {[&] {
             StartPlacing("Foundation");
             PlaceAt(place);
         },
         {R"({"event":"BuildingPlaced","parameters":{"Name":"Foundation"}})"}},
        {CraftAnAxe, {R"({"event":"CraftItem","parameters":{"Name":"Axe Stone"}})"}},
        {[] {
             Models().coinsModel->SetCoins(500);
             Models().storeModel->BuyProduct("building_set_1", [](bool, const std::optional<PurchaseReward>&) {});
         },
         {R"({"event":"PurchaseMaked","parameters":{"Name":"BuildingSet1"}})"}},
        {GainTwoLevels,
         {R"({"event":"LevelComplete","parameters":{"Level":2}})",
          R"({"event":"LevelComplete","parameters":{"Level":3}})"}},
        {StartStory, {R"({"event":"NewChapterStarted","parameters":{"IntID":1}})"}},
        {[] { Models().TutorialModel->SetCompletedStep(4); },
         {R"({"event":"TutorialStepComplete","parameters":{"Step":4}})"}},
        {[] {
             Models().TutorialModel->SetIsTutorialComplete(true);
             RunFrames(2);
         },
         {R"({"event":"TutorialComplete","parameters":{}})"}},
        {[] { Models().levelingModel->AddExperience(1); },
         {R"({"event":"MainQuestComplete","parameters":{"IntID":11}})"}},
        {MainQuestsController::TakeChapterReward, {R"({"event":"NewChapterStarted","parameters":{"IntID":2}})"}},
        {[] { Story().SetQuestIsComplete(11, false); }, {}},
        {[&] {
             Node& body = CreatureOf(NearestHome(TargetID::Wolf, Places::start.position));
             wolf = body.Get<Target>();
             body.Get<EnemyDamageable>()->DoDamage({1000, PlayerTarget()});
         },
         {R"({"event":"EnemyKilled","parameters":{"Name":"Wolf"}})"}},
        {[&] {
             Node& body = CreatureOf(NearestHome(TargetID::Rabbit, Places::start.position));
             // A kill by another creature is not reported. The assert shows that the killer still
             // existed, so the silence is not due to a lost reference.
             body.Get<EnemyDamageable>()->DoDamage({1000, wolf});
             ASSERT_TRUE(wolf) << "a killer that is still there";
         },
         {}},
        {[&] { Models().playerGO->FindBelow<PlayerDamageable>()->DoDamage({1000, wolf}); },
         {R"({"event":"PlayerDeath","parameters":{"Name":"Wolf"}})"}},
    };
    for (std::size_t row = 0; row < table.size(); ++row) {
        table[row].first();
        EXPECT_EQ(NewEvents(), table[row].second) << "row " << row;
    }
}

TEST_F(AnalyticsTest, ASavedTutorialIsReportedCompleteOnlyOnceItIsFinished) {
    // The game is ended before the save is written, so the next launch starts from this file. The
    // record is itself JSON held in a string, hence the escaped quotes.
    Engine::Instance().Quit();
    Put("slot-1.json",
        R"({"version":1,"records":{"TutorialModel":"{\"completedStep\":3,\"isTutorialComplete\":false}"}})");
    Launch();
    // The launch may write other events, so only the absence of this one is checked. The call also
    // uses those lines up, which lets the next check ask for an exact list.
    EXPECT_THAT(NewEvents(), Not(Contains(R"({"event":"TutorialComplete","parameters":{}})")));
    Models().TutorialModel->SetIsTutorialComplete(true);
    EXPECT_THAT(NewEvents(), ElementsAre(R"({"event":"TutorialComplete","parameters":{}})"));
}

TEST_F(AnalyticsTest, AFullDiskCostsTheEventsOfItsTimeAndOneErrorLineAndPlayGoesOn) {
    NewEvents();
    {
        const FullDisk full;
        GainTwoLevels();
        RunSeconds(1);
    }
    // Two levels were gained on the full disk, yet there is one error line and not one for each
    // event.
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("analytics")));
    Models().TutorialModel->SetCompletedStep(1);
    // Only the new step appears: the level events are lost and not written late once there is room
    // again.
    EXPECT_THAT(NewEvents(), ElementsAre(R"({"event":"TutorialStepComplete","parameters":{"Step":1}})"));
}

} // namespace
} // namespace Tolvan
