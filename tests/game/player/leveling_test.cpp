/*
 * Checks the road from a gain of experience to a level, its messages and sounds, the strip on the
 * screen and the saved record. The fixture writes messages, level-ups and the level-up sound into
 * one shared trace, so tests can compare their order as well as their number. Tests put the model
 * in a known state, add experience and read model, trace or strip. The level table is tested on
 * its own, both as shipped and with rows that must be refused.
 */
#include "content/tables/levels.h"
#include "content/tables/tables.h"
#include "engine/audio/audio.h"
#include "engine/core/failure.h"
#include "game/framework/general_sounds.h"
#include "game/player/leveling/experience_view.h"
#include "game/player/leveling/leveling_controller.h"
#include "game/player/leveling/leveling_model.h"
#include "game/shell/messages/message_feed.h"
#include "kits/localization/localization.h"
#include "kits/saving/save_system.h"
#include "support/screen_test.h"

#include <fmt/format.h>

#include <climits>

namespace Tolvan {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LevelingTest : public GameTest {
protected:
    LevelingTest() {
        Models().messageViewModel->OnShowMessage.Add(this, [](std::string_view text, MessageColor color) {
            Note(fmt::format("{} {}", text, color == MessageColor::Green ? "green" : "other"));
        });
        Leveling().OnLevelUP.Add(this, Noting("level up"));
        // Other sounds pass unrecorded, so a stray effect in the scene cannot upset the expected
        // trace.
        Audio::Instance().OnOneShot.Add(this, [](const AudioClip& clip, const Node&) {
            if (clip == Models().generalSoundsModel->sounds.levelUp) Note("sound");
        });
    }

    static LevelingModel& Leveling() { return *Models().levelingModel; }

    // Writes the state straight into the model, and then empties the trace so that whatever the
    // setters caused is not taken for the result of the gain under test.
    static void Set(int level, int experience) {
        Leveling().SetPlayerLevel(level);
        Leveling().SetPlayerExperience(experience);
        TakeTrace();
    }

    static ExperienceView& Strip() { return ShownView<ExperienceView>(ViewConfigID::Experience); }
};

TEST_F(LevelingTest, TheTableClimbsByTheRuleToLevelForty) {
    const LevelInfoDictionary& levels = Tables::Instance().levels;
    EXPECT_EQ(levels, LevelingModel::SetupLevels());
    // A row holds what it costs to reach its level. Level 1 is where everyone starts and has no
    // row, so levels 2 to 40 make 39.
    EXPECT_EQ(levels.size(), 39);
    for (const auto [level, experience] :
         {std::pair{2, 500}, {6, 2500}, {7, 3500}, {11, 8000}, {20, 25500}, {30, 56500}})
        EXPECT_EQ(levels.at(level).experience, experience) << level;
}

TEST_F(LevelingTest, ALevelTableWithAHoleOrAnEmptyStepIsRefused) {
    for (const auto& [rows, complaint] : {
             // One fault for each set of rows: a jump from 2 to 4, a step that costs nothing, and
             // a missing field. The message has to name both the file and the level, so that an
             // author can find the row.
             std::pair{R"({"level": 2, "experience": 500, "attributePoints": 1, "craftPoints": 1, "healthPoints": 0},
                          {"level": 4, "experience": 900, "attributePoints": 1, "craftPoints": 1, "healthPoints": 0})",
                       "level 3 is missing or out of order"},
             {R"({"level": 2, "experience": 0, "attributePoints": 1, "craftPoints": 1, "healthPoints": 0})",
              "level 2 experience is out of range"},
             {R"({"level": 2, "experience": 500, "craftPoints": 1, "healthPoints": 0})",
              "level 2 attributePoints is no whole number"},
         }) {
        // The doubled braces are fmt's way of writing a single one; only the inner pair takes the
        // rows.
        Put("levels.json", fmt::format(R"({{"levels": [{}]}})", rows));
        EXPECT_THAT([&] { ReadLevels(AuthoredFile(folder / "levels.json")); },
                    testing::ThrowsMessage<StartupError>(AllOf(HasSubstr("levels.json"), HasSubstr(complaint))));
    }
}

TEST_F(LevelingTest, AGainFillsTheLevelsOneByOneAndCarriesTheRest) {
    struct Case {
        int level, experience, gain;
        int endLevel, endExperience, levelUps;
    };
    for (const Case& c : {
             // From level 1, 400 + 250 = 650 pays the 500 for level 2 and leaves 150. In the next
             // row 3100 pays 500, 1000 and 1500 and leaves 100 at level 4. At level 40 a gain is
             // dropped and experience stays 0.
             Case{1, 400, 250, 2, 150, 1},
             {1, 0, 3100, 4, 100, 3},
             {40, 0, 1000, 40, 0, 0},
             {5, 100, 0, 5, 100, 0},
             {5, 100, -50, 5, 100, 0},
             // A debug window's worth, and a saved experience far below 0: neither may overflow.
             {1, 0, INT_MAX, 40, 0, 39},
             {3, INT_MIN, INT_MAX, 3, -1, 0},
         }) {
        Set(c.level, c.experience);
        Leveling().AddExperience(c.gain);
        EXPECT_EQ(Leveling().PlayerLevel(), c.endLevel) << c.gain;
        EXPECT_EQ(Leveling().PlayerExperience(), c.endExperience) << c.gain;
        // The message comes first and appears for every gain, also for 0 and for -50, which reads
        // "+-50" though it changes nothing.
        Lines expected{fmt::format("+{} 经验 green", c.gain)};
        // Each level raises its event and plays its sound before the next one begins, so the lines
        // alternate.
        for (int i = 0; i < c.levelUps; ++i) expected.insert(expected.end(), {"level up", "sound"});
        EXPECT_EQ(TakeTrace(), expected) << c.gain;
    }
}

TEST_F(LevelingTest, GainsAreLostWhileTheControllerIsOffThoughOthersStillHearThem) {
    Leveling().OnAddExperience.Add(this, [](int amount) { Note(std::to_string(amount)); });
    // The model goes on raising its event, but the controller that turns gains into levels no
    // longer listens. 700 would otherwise have been enough for level 2.
    Top().FindBelow<LevelingController>()->GetNode().SetActive(false);
    Leveling().AddExperience(700);
    EXPECT_THAT(TakeTrace(), ElementsAre("700"));
    EXPECT_EQ(Leveling().PlayerLevel(), 1);
}

TEST_F(LevelingTest, TheStripFollowsTheExperienceTheLevelAndTheLanguage) {
    Localization::Instance().SelectLocale("en");
    Leveling().AddExperience(650);
    RunFrames();
    // 650 less the 500 for level 2 leaves 150 of the 1000 that level 3 costs, hence 0.15.
    EXPECT_FLOAT_EQ(Strip().expSlider->Value(), 0.15f);
    EXPECT_EQ(Strip().expText->Text(), "150 / 1000 经验");
    EXPECT_EQ(Strip().lvlText->Text(), "Level 2");
    Localization::Instance().SelectLocale("zh-Hans");
    // Read with no frame in between: the label has to change together with the locale.
    EXPECT_EQ(Strip().lvlText->Text(), "等级 2");

    Set(40, 0);
    // No level follows 40, so the strip shows a full bar and the last step's cost on both sides,
    // although the model's experience is 0.
    EXPECT_FLOAT_EQ(Strip().expSlider->Value(), 1);
    EXPECT_EQ(Strip().expText->Text(), "100500 / 100500 经验");
}

TEST_F(LevelingTest, TheLevelAndExperienceAreSavedAndShownOnTheNextLaunch) {
    Set(7, 1234);
    Restart();
    EXPECT_THAT(SaveSystem::Instance().GetRecord("LevelingModel"),
                HasSubstr(R"("playerLevel":7,"playerExperience":1234)"));
    EXPECT_EQ(Leveling().PlayerLevel(), 7);
    EXPECT_EQ(Strip().expText->Text(), "1234 / 4500 经验");
    // One attribute point for each of the six levels above the first.
    EXPECT_EQ(Leveling().GetAllAttributePoints(), 6);
}

} // namespace
} // namespace Tolvan
