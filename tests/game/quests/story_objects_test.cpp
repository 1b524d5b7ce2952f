/*
 * Checks how the story's state switches objects in the world and how the world reports back. The
 * tests set a chapter, a step or a flag on the story model, directly or by world events, and then
 * read rules, activators and nodes. Most use three small chapters in place of the authored ones;
 * the zone and tower tests run on the authored island. The story has to be arranged before
 * FinishTutorialAt when a test needs it to start from that state.
 */
#include "content/quests/story_world.h"
#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "game/quests/world/story_objects.h"
#include "game/world/detect_player_zone.h"
#include "quests_fixture.h"

#include <functional>

namespace Tolvan {
namespace {

using testing::ElementsAre;

// The goals are running totals: the first event brings the progress to 1 and ends step 0, and the
// next brings it to 2 and ends the quest. With the same event for both steps, two reports of it
// are needed.
MainQuestData TwoSteps(int id, std::string first, std::string second) {
    return {.id = id,
            .completeDescriptionKey = "Key_Story_Camp_Done",
            .questStepDatas = {{.descriptionKey = "Key_Story_Camp_Wood",
                                .completeProgress = 1,
                                .questConditionData = QuestsWorldEventItemConditionData{std::move(first)}},
                               {.descriptionKey = "Key_Story_Camp_Wood",
                                .completeProgress = 2,
                                .questConditionData = QuestsWorldEventItemConditionData{std::move(second)}}}};
}

class StoryObjectsTest : public QuestsTest {
protected:
    // Three chapters of quests counted in world events: 11 and 12, then 21, then 31.
    static std::vector<ChapterData> ThreeChapters() {
        // No two quests share an event, so one report moves a single quest. Quest 12 waits for "c"
        // in both steps, which the test of a repeated event needs.
        return {{.id = 1, .quests = {TwoSteps(11, "a", "b"), TwoSteps(12, "c", "c")}},
                {.id = 2, .quests = {TwoSteps(21, "d", "d")}},
                {.id = 3, .quests = {TwoSteps(31, "e", "e")}}};
    }

    // Chapters and active chapter are in place before the tutorial ends, so the story starts on
    // them. The activator test counts on this order: its trace opens with the "false" of the
    // chapter being set early.
    static void StartStory(std::vector<ChapterData> chapters, int chapterID) {
        Story().chapterDatas = std::move(chapters);
        Story().SetActiveChapterID(chapterID);
        FinishTutorialAt(afternoon);
    }

    static void Report(const std::string& eventID) { Story().TriggerWorldQuestEvent(eventID); }

    // Finds a parent called "Story" by way of any activator below it, then searches that parent's
    // children by name. The node asked for need not carry an activator itself. It may also be
    // switched off, as the charge is at first. A missing name throws, so the failure says which
    // node was wanted.
    static Node& StoryNode(std::string_view name) {
        for (const Ref<QuestObjectsActivator>& activator : Top().FindAllBelow<QuestObjectsActivator>(Search::All))
            if (Node* parent = activator->GetNode().Parent(); parent && parent->name == "Story")
                for (Node* child : parent->Children())
                    if (child->name == name) return *child;
        throw std::runtime_error("no story node " + std::string(name));
    }

    // Returns the first node of that name that carries a mesh, whether it is shown or not, as the
    // tests ask for it after it has been switched off.
    static Node& Rubble() {
        for (const Ref<MeshRenderer>& renderer : Top().FindAllBelow<MeshRenderer>(Search::All))
            if (renderer->GetNode().name == "Rubble") return renderer->GetNode();
        throw std::runtime_error("no rubble");
    }

    static TowerPathExplosion& Charge() { return *StoryNode("TowerCharge").Get<TowerPathExplosion>(); }

    // The tower's quest on the step of the charge, with none of its goal of 2 counted yet, so that one blast does not
    // end the step.
    static void ReachTheCharge(int progress) {
        Story().SetActiveChapterID(2);
        Story().SetQuestActiveStepIndex(towerQuestID, chargeStepIndex);
        // The step's goal is 2. From 0 it takes two blasts to end the step, from 1 a single blast
        // does.
        Story().SetQuestActiveStepProgress(towerQuestID, progress);
        FinishTutorialAt(afternoon);
    }
};

TEST_F(StoryObjectsTest, RulesReadTheStoryAsItStands) {
    Story().chapterDatas = ThreeChapters();
    // One row of the table: the chapter is made active, setUp changes the story further, and the
    // rule is then checked once against expected.
    struct Case {
        const char* what;
        int chapter;
        std::function<void()> setUp;
        std::shared_ptr<ICondition> rule;
        bool expected;
    };
    const auto active = [](int quest) {
        auto rule = std::make_shared<ActiveQuestCondition>();
        rule->questId = quest;
        return rule;
    };
    // With isComplete false the rule asks for the opposite. For a quest of a passed chapter
    // complete(11) holds and complete(11, false) does not, though no flag was ever set.
    const auto complete = [](int quest, bool isComplete = true) {
        auto rule = std::make_shared<CompleteQuestCondition>();
        rule->questId = quest;
        rule->isComplete = isComplete;
        return rule;
    };
    const auto stepDone = [](int quest, int step, bool isComplete = true) {
        auto rule = std::make_shared<CompleteQuestStepCondition>();
        rule->questId = quest;
        rule->stepIndex = step;
        rule->isComplete = isComplete;
        return rule;
    };
    const auto onStep = [](int quest, int step, bool isActive = true) {
        auto rule = std::make_shared<ActiveQuestStepCondition>();
        rule->questId = quest;
        rule->stepIndex = step;
        rule->isActive = isActive;
        return rule;
    };
    const auto first = [](int quest) {
        auto rule = std::make_shared<FirstActiveQuestCondition>();
        rule->questId = quest;
        return rule;
    };
    const auto nothing = [] {};
    const auto onSecondStep = [] { Story().SetQuestActiveStepIndex(21, 1); };
    const auto finished = [] { Story().SetQuestIsComplete(21, true); };
    const auto firstFinished = [] { Story().SetQuestIsComplete(11, true); };
    // The texts read on from row to row and show up in the trace of a failure. Chapter order
    // matters as much as the flags: with chapter 3 active, quests 11 and 21 count as complete,
    // while with chapter 1 active quest 31 does not. Quest 99 and chapter 9 stand for ids that are
    // in no table.
    const std::vector<Case> cases{
        {"a quest of a chapter passed is complete without its flag", 3, nothing, complete(11), true},
        {"nor is it incomplete", 3, nothing, complete(11, false), false},
        {"a quest of the active chapter without its flag is not complete", 2, nothing, complete(21), false},
        {"a quest of a chapter to come is not complete", 1, nothing, complete(31), false},
        {"a quest of no chapter is not complete", 2, nothing, complete(99, false), true},
        {"the flag makes it complete", 2, finished, complete(21), true},
        {"a step before the current one is complete", 2, onSecondStep, stepDone(21, 0), true},
        {"the current step is not", 2, onSecondStep, stepDone(21, 1), false},
        {"every step of a chapter passed is complete", 3, nothing, stepDone(21, 1), true},
        {"no step of a chapter to come is", 1, nothing, stepDone(21, 0, false), true},
        {"a step of no chapter is not complete", 1, nothing, stepDone(99, 0), false},
        {"the current step is active", 2, onSecondStep, onStep(21, 1), true},
        {"another is not", 2, onSecondStep, onStep(21, 0), false},
        {"no step of a complete quest is active", 2, finished, onStep(21, 1, false), true},
        {"nor of a quest outside the active chapter", 3, nothing, onStep(21, 0), false},
        {"a quest of the active chapter runs", 2, nothing, active(21), true},
        {"one of another chapter does not", 3, nothing, active(21), false},
        {"nor once it is complete", 2, finished, active(21), false},
        {"the first quest of the chapter comes first", 1, nothing, first(11), true},
        {"the second comes first once the first is complete", 1, firstFinished, first(12), true},
        {"and the first no longer", 1, firstFinished, first(11), false},
        {"with no active chapter nothing runs", 9, nothing, active(21), false},
        {"nor comes first", 9, nothing, first(21), false},
    };
    for (const Case& check : cases) {
        SCOPED_TRACE(check.what);
        // Drops the flags and steps of the row before, so it has to come ahead of the chapter and
        // setUp. Without it, quest 21 would still be complete after the first row that uses
        // finished, and later rows on its steps would fail.
        Story().data = MainQuestsData{};
        Story().SetActiveChapterID(check.chapter);
        check.setUp();
        EXPECT_EQ(check.rule->CheckCondition(Story()), check.expected);
    }
}

TEST_F(StoryObjectsTest, AllRulesMustHoldAndNoneIsAlwaysTrue) {
    Story().chapterDatas = ThreeChapters();
    Story().SetActiveChapterID(1);
    auto holds = std::make_shared<ActiveQuestCondition>();
    holds->questId = 11;
    auto fails = std::make_shared<ActiveQuestCondition>();
    fails->questId = 21;
    // A condition without rules holds. The activator named always in the next test has no rules
    // for this reason.
    EXPECT_TRUE(MainQuestCondition{}.CheckCondition(Story()));
    const MainQuestCondition both{{holds, holds}};
    const MainQuestCondition oneFails{{holds, fails}};
    EXPECT_TRUE(both.CheckCondition(Story()));
    EXPECT_FALSE(oneFails.CheckCondition(Story()));
}

TEST_F(StoryObjectsTest, AnActivatorSwitchesItsObjectsAsTheStoryMoves) {
    Node& node = Top().AddChild("Activators");
    Node& shown = node.AddChild("ShownOnSecondStep");
    // The activators sit on the parent and switch a child, so hiding the child does not switch off
    // the node that does the switching.
    auto& activator = node.Add<QuestObjectsActivator>();
    auto rule = std::make_shared<ActiveQuestStepCondition>();
    rule->questId = 11;
    rule->stepIndex = 1;
    activator.mainQuestCondition.conditoins = {rule};
    activator.OnConditionTrue.Wire(shown, &Node::SetActive, true);
    activator.OnConditionFalse.Wire(shown, &Node::SetActive, false);
    // Having no rules, this one notes a line each time the activators are evaluated, which makes
    // the trace a count of evaluations. Its one "false" comes from the time before the story has
    // started.
    auto& always = node.Add<QuestObjectsActivator>();
    always.OnConditionTrue.Add(this, Noting("true"));
    always.OnConditionFalse.Add(this, Noting("false"));
    RunFrames();
    EXPECT_THAT(TakeTrace(), ElementsAre()) << "the story has not started";

    StartStory(ThreeChapters(), 1);
    EXPECT_FALSE(shown.IsActive());
    // Ends step 0 of quest 11, so its step 1 becomes the active one and the rule holds. The next
    // report ends the quest, and a complete quest has no active step.
    Report("a");
    EXPECT_TRUE(shown.IsActive());
    Report("b");
    EXPECT_FALSE(shown.IsActive()) << "the quest is complete";
    // The chapter is set before the story starts; then its start, the step and the quest's end.
    EXPECT_THAT(TakeTrace(), ElementsAre("false", "true", "true", "true", "Quest complete!"));
}

TEST_F(StoryObjectsTest, OneEventMovesAStepOnceEvenWhenTheNextStepWaitsForItToo) {
    StartStory(ThreeChapters(), 1);
    Report("c");
    // Had the one event counted for both steps, the progress would be 2 and the quest already
    // complete.
    EXPECT_EQ(Story().GetQuestActiveStepIndex(12), 1);
    EXPECT_EQ(Story().GetQuestActiveStepProgress(12), 1);
    Report("c");
    EXPECT_TRUE(Story().GetQuestIsComplete(12));
}

TEST_F(StoryObjectsTest, EachEntryIntoAStoryZoneReports) {
    DetectPlayerZone* bridge = nullptr;
    for (const Ref<TriggerWorldQuestEvent>& trigger : Top().FindAllBelow<TriggerWorldQuestEvent>(Search::All))
        if (trigger->eventID == StoryEvents::reachBridge) bridge = trigger->detectPlayerZone.Get();
    ASSERT_NE(bridge, nullptr);
    Story().OnWorldQuestEvent.Add(this, [](const std::string& eventID) { Note(eventID); });
    // The player is put 1.5 below the zone's node, and between the entries 40 away from it, so
    // that the second time is a new entry and not a longer stay.
    const Vec3 inside = bridge->GetNode().Position() - Vec3{0, 1.5f, 0};
    for (int entry = 0; entry < 2; ++entry) {
        PutPlayerAt(inside);
        RunFrames(4);
        PutPlayerAt(inside + Vec3{40, 0, 0});
        RunFrames(4);
    }
    EXPECT_THAT(TakeTrace(), ElementsAre(std::string(StoryEvents::reachBridge), std::string(StoryEvents::reachBridge)));
}

TEST_F(StoryObjectsTest, EachTapOnTheChargeSetsOffItsOwnBlastAfterTheFuse) {
    Node& charge = StoryNode("TowerCharge");
    // The node is looked up while it is still switched off, and the same reference is used to see
    // it appear and vanish again.
    EXPECT_FALSE(charge.IsActive()) << "the story does not ask for it yet";
    ReachTheCharge(0);
    ASSERT_TRUE(charge.IsActive());
    EXPECT_TRUE(Rubble().IsActive());
    std::vector<double> blasts;
    Story().OnWorldQuestEvent.Add(this, [&blasts](const std::string& eventID) {
        if (eventID == StoryEvents::towerBlown) blasts.push_back(Time::Now());
    });
    const double firstTap = Time::Now();
    Charge().Interact();
    EXPECT_FALSE(Charge().transparentExplosive->IsActive());
    EXPECT_TRUE(Charge().explosive->IsActive());
    // The second tap falls while the first fuse of 5 seconds still burns. The blasts are due about
    // 5 and 6 seconds after the first tap, and the 7 seconds run in all cover both. A single timer
    // shared by the taps would give one blast, or a wrong time for one of them.
    RunSeconds(1);
    const double secondTap = Time::Now();
    Charge().Interact();
    RunSeconds(6);
    ASSERT_EQ(blasts.size(), 2U);
    EXPECT_NEAR(blasts[0] - firstTap, 5, 0.05);
    EXPECT_NEAR(blasts[1] - secondTap, 5, 0.05);
    EXPECT_EQ(Story().GetQuestActiveStepIndex(towerQuestID), chargeStepIndex + 1);
    EXPECT_FALSE(charge.IsActive());
    EXPECT_FALSE(Rubble().IsActive()) << "the path is open";
}

TEST_F(StoryObjectsTest, TheBlownPathStaysOpenAfterARestart) {
    // One blast is enough from a progress of 1, and 5.5 seconds outlast the fuse.
    ReachTheCharge(1);
    Charge().Interact();
    RunSeconds(5.5);
    ASSERT_FALSE(Rubble().IsActive());
    Restart();
    // Rubble and StoryNode search the tree anew, so nothing found before the restart is used after
    // it.
    EXPECT_FALSE(Rubble().IsActive());
    EXPECT_FALSE(StoryNode("TowerCharge").IsActive());
    EXPECT_EQ(Story().GetQuestActiveStepIndex(towerQuestID), chargeStepIndex + 1);
}

TEST_F(StoryObjectsTest, AChargeLeftUnlitIsThereAgainAfterARestart) {
    // The step is reached but the charge is never tapped, so the restart has to bring back the
    // unlit look as well as the rubble.
    ReachTheCharge(1);
    Restart();
    EXPECT_TRUE(Rubble().IsActive());
    EXPECT_TRUE(StoryNode("TowerCharge").IsActive());
    EXPECT_TRUE(Charge().transparentExplosive->IsActive());
}

} // namespace
} // namespace Tolvan
