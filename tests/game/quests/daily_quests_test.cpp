/*
 * Plays through the life of a daily quest set: drawn once the tutorial is over, advanced by game
 * events, paid out by hand, and renewed at three in the morning. Time is driven by setting the
 * clock, restarting at a given hour or running frames a minute long. Tests about the rules use a
 * fixed set of four quests with known goals, while those about drawing and saving use the shipped
 * pools and so avoid relying on particular ids. Messages are read from the trace, which is emptied
 * just before the step under test.
 */
#include "game/inventory/actions/item_action_models.h"
#include "kits/saving/save_system.h"
#include "quests_fixture.h"
#include "support/adverts.h"
#include "support/items.h"

#include <set>

namespace Tolvan {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class DailyQuestsTest : public QuestsTest {
protected:
    // Raises the event that eating causes, without needing berries in the inventory or taking any
    // from it.
    static void Eat() { Models().consumeItemModel->OnItemConsumed.Raise(Definition("Berries")); }
};

TEST_F(DailyQuestsTest, NothingRunsUntilTheTutorialIsOverAndThenFourQuestsOfThePoolAreDrawn) {
    // The right time of day is not enough: with the tutorial unfinished, no quest may be drawn.
    LocalClock::Set(afternoon);
    RunFrames(3);
    EXPECT_TRUE(ActiveIds().empty());

    FinishTutorialAt(afternoon);
    const std::vector<std::string> ids = ActiveIds();
    ASSERT_EQ(ids.size(), 4U);
    // A set of the ids drops repeats, so a size of 4 proves that no quest was drawn twice.
    EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), 4U);
    const QuestLevelPoolData* pool = QuestsController::PoolForLevel(1);
    for (const std::string& id : ids)
        EXPECT_TRUE(std::ranges::any_of(pool->quests, [&](const QuestData& quest) { return quest.Id == id; }));
    EXPECT_EQ(Daily().ResetQuestsDateTime(), LocalTime::FromDate(2027, 5, 14).PlusHours(3));
    EXPECT_FALSE(Daily().QuestsWatchedByPlayer());
}

TEST_F(DailyQuestsTest, ThePoolIsTheHighestThatThePlayersLevelHasReached) {
    // The shipped pools start at levels 1, 5 and 10. Level 4 still draws from the first and level
    // 7 from the second, and everything from 10 up shares the last.
    for (const auto& [level, poolLevel] : {std::pair{1, 1}, {4, 1}, {5, 5}, {7, 5}, {10, 10}, {40, 10}})
        EXPECT_EQ(QuestsController::PoolForLevel(level)->level, poolLevel) << level;
    // Below the lowest pool there is nothing to fall back on, so callers get null.
    EXPECT_EQ(QuestsController::PoolForLevel(0), nullptr);

    // A pool smaller than the set gives what it has.
    Models().levelingModel->SetPlayerLevel(7);
    // Level 7 takes the pool of level 5, which holds two quests. The set stays at two and is not
    // filled up with "A" from the lower pool.
    FinishTutorialAt(afternoon, {{.level = 1, .quests = {Quest("A", ExperienceConditionData{}, 5)}},
                                 {.level = 5,
                                  .quests = {Quest("B", ExperienceConditionData{}, 5),
                                             Quest("C", ConsumeAnyItemConditionData{}, 5)}}});
    EXPECT_THAT(ActiveIds(), UnorderedElementsAre("B", "C"));
}

TEST_F(DailyQuestsTest, ProgressCountsOnPastTheGoalAndTheCompletionIsToldOnce) {
    FinishTutorialAt(afternoon, FourQuests());
    TakeTrace();
    // The goal is 5: the first 3 fall short in silence, the next 3 pass it and bring the message,
    // and the last 3 count on without a second one.
    Models().levelingModel->AddExperience(3);
    EXPECT_TRUE(TakeTrace().empty());
    Models().levelingModel->AddExperience(3);
    EXPECT_EQ(Progress("Experience"), 6);
    EXPECT_THAT(TakeTrace(), ElementsAre("Quest complete!"));
    Models().levelingModel->AddExperience(3);
    EXPECT_TRUE(TakeTrace().empty());
    EXPECT_EQ(Progress("Experience"), 9);
}

TEST_F(DailyQuestsTest, ProgressStopsAtTheLargestNumber) {
    FinishTutorialAt(afternoon, FourQuests());
    Daily().AddActiveQuestProgress("Experience", std::numeric_limits<int>::max());
    EXPECT_THAT(TakeTrace(), ElementsAre("Quest complete!"));
    // The progress already stands at the largest int, so adding 3 has to leave it there instead of
    // wrapping round to a negative number.
    Models().levelingModel->AddExperience(3);
    EXPECT_EQ(Progress("Experience"), std::numeric_limits<int>::max());
    EXPECT_TRUE(TakeTrace().empty());
}

TEST_F(DailyQuestsTest, ATakenRewardPaysItsCoinsAndExperienceAndTheQuestLeavesTheSet) {
    FinishTutorialAt(afternoon, FourQuests());
    const int coins = Coins();
    // Asked for too early, the reward is not paid and the quest stays in the set.
    QuestsController::TakeReward("Eat");
    EXPECT_EQ(ActiveIds().size(), 4U) << "not before its goal";

    std::vector<int> experience;
    Models().levelingModel->OnAddExperience.Add(this, [&](int amount) { experience.push_back(amount); });
    Eat();
    QuestsController::TakeReward("Eat");
    EXPECT_EQ(Coins(), coins) << "a reward of no coins pays none";
    EXPECT_THAT(experience, ElementsAre(50));
    EXPECT_THAT(ActiveIds(), UnorderedElementsAre("Experience", "Hunt", "Time"));
    // The experience paid counts for the experience quest.
    EXPECT_EQ(Progress("Experience"), 50);
    QuestsController::TakeReward("Experience");
    EXPECT_EQ(Coins(), coins + 10);
}

TEST_F(DailyQuestsTest, ASetMadeTheDayBeforeIsKeptUntilThreeAndThenPaidAndRenewed) {
    FinishTutorialAt(afternoon);
    const std::vector<std::string> drawn = ActiveIds();
    Daily().AddActiveQuestProgress(drawn[0], 1000);
    // A copy, because the quest may be gone from the set by the time its reward is compared.
    const QuestData finished = *Daily().GetQuestData(drawn[0]);
    // One that is under way, short of its goal.
    const auto started = std::ranges::find_if(drawn.begin() + 1, drawn.end(), [](const std::string& id) {
        return Daily().GetQuestData(id)->CompleteProgress > 1;
    });
    ASSERT_NE(started, drawn.end());
    Daily().AddActiveQuestProgress(*started, 1);
    Daily().SetQuestsWatchedByPlayer(true);

    // Half an hour before the renewal: the set, its progress and its reset time have to come back
    // from the save unchanged.
    RestartAt(LocalTime::FromDate(2027, 5, 14).PlusHours(2.5));
    EXPECT_EQ(ActiveIds(), drawn);
    EXPECT_EQ(Progress(*started), 1);
    const int coins = Coins();
    int experience = 0;
    Models().levelingModel->OnAddExperience.Add(this, [&](int amount) { experience += amount; });
    TakeTrace();

    // Each frame stands for a minute, so this stops at 2:59 with the old set still in place.
    for (int minute = 0; minute < 29; ++minute) Engine::Instance().RunFrame(60);
    EXPECT_EQ(ActiveIds(), drawn);
    // Whatever is finished by then is paid: the first, and a quest of time that the half hour has filled.
    QuestData owed{.CoinsReward = 0, .ExperienceReward = 0};
    // Added up before the renewal, since the old entries are gone afterwards. Unfinished quests
    // are skipped and pay nothing.
    for (const QuestSaveData& entry : Daily().ActiveQuestSaveDatas()) {
        const QuestData& quest = *Daily().GetQuestData(entry.questID);
        if (entry.progress < quest.CompleteProgress) continue;
        owed.CoinsReward += quest.CoinsReward;
        owed.ExperienceReward += quest.ExperienceReward;
    }
    // Not an equality: a quest of time may have finished as well and add its own coins.
    EXPECT_GE(owed.CoinsReward, finished.CoinsReward);
    // Two more minutes take the clock past three, where the finished quests are paid and a new set
    // is drawn.
    for (int minute = 0; minute < 2; ++minute) Engine::Instance().RunFrame(60);
    EXPECT_NE(ActiveIds(), drawn);
    EXPECT_EQ(ActiveIds().size(), 4U);
    EXPECT_EQ(Coins(), coins + owed.CoinsReward);
    EXPECT_EQ(experience, owed.ExperienceReward);
    EXPECT_TRUE(TakeTrace().empty()) << "paid without a word";
    // The flag was set for the old set, and a new one has to count as unseen again.
    EXPECT_FALSE(Daily().QuestsWatchedByPlayer());
    EXPECT_EQ(Daily().ResetQuestsDateTime(), LocalTime::FromDate(2027, 5, 15).PlusHours(3));
}

TEST_F(DailyQuestsTest, ASavedQuestThatNoPoolHoldsIsDropped) {
    FinishTutorialAt(afternoon);
    const std::vector<std::string> drawn = ActiveIds();
    // Stands for a quest that was saved and then taken out of the pools. On loading, only this
    // entry goes, and the others keep their order.
    Daily().AddActiveQuest(QuestSaveData{.questID = "RetiredQuest", .progress = 3});
    RestartAt(afternoon.PlusHours(1));
    EXPECT_EQ(ActiveIds(), drawn);
    EXPECT_EQ(Daily().GetActiveQuestSaveData("RetiredQuest"), nullptr);
}

TEST_F(DailyQuestsTest, AVideoFillsOneQuestToItsGoalOncePerSet) {
    FinishTutorialAt(afternoon, FourQuests());
    RunUntilAdvertsLoad();
    Models().levelingModel->AddExperience(2);
    ASSERT_TRUE(QuestsController::CanCompleteByVideo("Experience"));
    TakeTrace();
    QuestsController::CompleteByVideo("Experience");
    Watch(*Shown<BeaconAds>(), true);
    // The progress is raised from 2 to the goal of 5, not by a fixed amount.
    EXPECT_EQ(Progress("Experience"), 5);
    EXPECT_THAT(TakeTrace(), ElementsAre("Quest complete!"));
    EXPECT_TRUE(Daily().CompleteVideoUsed());
    // With a new advert ready, the refusal below can only come from the video already used for
    // this set.
    RunUntilAdvertsLoad();
    EXPECT_FALSE(QuestsController::CanCompleteByVideo("Hunt"));
}

TEST_F(DailyQuestsTest, AVideoThatEndsAfterItsSetWasRenewedChangesNothing) {
    FinishTutorialAt(afternoon, FourQuests());
    RunUntilAdvertsLoad();
    QuestsController::CompleteByVideo("Hunt");
    AdvertPlayer& advert = *Shown<BeaconAds>();

    // The next morning comes while the advert plays, and the same four quests are drawn again.
    LocalClock::Set(LocalTime::FromDate(2027, 5, 14).PlusHours(4));
    Node& controller = Top().FindBelow<QuestsController>()->GetNode();
    // Switching the controller off and on makes it look at the clock again, and so renews the set
    // while the advert is still open.
    controller.SetActive(false);
    controller.SetActive(true);
    RunFrames(2);
    // "Hunt" is in the new set too, so its id alone cannot tell a late reward that it belongs to
    // the old one.
    ASSERT_EQ(Progress("Hunt"), 0);
    Watch(advert, true);
    EXPECT_EQ(Progress("Hunt"), 0);
    // The new set also keeps its own video, since the late one was not counted against it.
    EXPECT_FALSE(Daily().CompleteVideoUsed());
}

} // namespace
} // namespace Tolvan
