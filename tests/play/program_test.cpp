/*
 * Starts the built game as a separate process on a sandbox folder and judges it by its log, its
 * exit code and the files it leaves. A test may first put saved files in place, then launches the
 * program, waits for a telling log line, sends mouse and key input through a virtual display, and
 * stops it with a signal. Saved records are read back once the program has closed. Reading the log
 * uses it up, so lines have to be awaited in the order they are written.
 */
#include "content/island/places.h"
#include "game/shell/settings/localization_model.h"
#include "game/shell/settings/sound_model.h"
#include "game/store/coins_model.h"
#include "game/world/sky/day_night_cycle_model.h"
#include "kits/character/character_saver.h"
#include "kits/inventory/inventory_saver.h"
#include "kits/saving/save_system.h"
#include "support/engine_test.h"
#include "support/virtual_display.h"

namespace Tolvan {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// Parts of log lines that tell how far a start has got. In the story test the first is awaited
// before the taps and the second after them.
constexpr std::string_view running = "is running";
constexpr std::string_view onTheIsland = "updating terrain quality";

// The real program, seen only from outside.
class ProgramTest : public SandboxTest {
protected:
    // A list passed in replaces the default, offscreen driver included, so a test that wants a
    // display names its own driver. The data folder is added in either case, which keeps the
    // game's files in the sandbox under "tolvan".
    Process Launch(std::vector<std::string> variables = {"SDL_VIDEODRIVER=offscreen"}) const {
        variables.push_back("XDG_DATA_HOME=" + folder.string());
        return Process({BuildFolder() / "tolvan"}, variables);
    }

    // As far as the line with those words, or to the end.
    static Lines LogOf(const Process& program, std::string_view until = "\n") {
        Lines lines;
        // A line holds no newline, so the default words match nothing and reading goes on until
        // the program's output ends. The matching line is kept in the result, which Await depends
        // on.
        while (const std::optional<std::string> line = program.NextLine())
            if (lines.emplace_back(*line).find(until) != std::string::npos) break;
        return lines;
    }

    // Fails if the output ends without the words, and also if an error was logged on the way to
    // them.
    static void Await(const Process& program, std::string_view words) {
        EXPECT_THAT(LogOf(program, words),
                    AllOf(Contains(HasSubstr(std::string(words))), Not(Contains(StartsWith("error:")))));
    }

    // The rest of the log must be empty, so a line left unread from before the signal fails here
    // too. Callers first await the last line they expect.
    static void Close(Process& program) {
        program.Signal(SIGTERM);
        EXPECT_THAT(LogOf(program), ElementsAre());
        EXPECT_EQ(program.ExitCode(), 0);
    }

    template <class Record>
    Record Saved(std::string_view key) const {
        // Opened on the folder that the launched program wrote to, and kept until the record has
        // been read. The record is returned by value and outlives it.
        const Engine engine({.dataFolder = folder / "tolvan"});
        return Deserialize<Record>(SaveSystem(1).GetRecord(key)).value();
    }
};

TEST_F(ProgramTest, ANewPlayerTapsThroughTheStoryWalksOffAndFindsTheSameSpotNextTime) {
    // Declared before the processes, so it is destroyed after them.
    const VirtualDisplay display;
    const std::vector<std::string> onDisplay{"DISPLAY=" + display.Name(), "SDL_VIDEODRIVER=x11"};

    // The plainest preset, for a busy machine's sake, and an hour that a new game does not have.
    Put("tolvan/slot-1.json", R"({"version": 1, "records": {
        "QualityModel": "{\"selectedConfigIndex\": 0, \"configDefined\": true}",
        "DayNightCycleModel": "{\"time\": 0.6}"}})");

    Process first = Launch(onDisplay);
    Await(first, running);
    display.FocusGame();
    // The preferences file appears when the story is over. Taps come about a second apart, so the
    // limit gives it some 200 seconds.
    for (int taps = 0; !std::filesystem::exists(folder / "tolvan/preferences.json"); ++taps) {
        ASSERT_LT(taps, 200) << "the story never ends";
        display.Do("mousemove 640 300 click 1 sleep 1");
    }
    Await(first, onTheIsland);
    // The press lands where the last tap left the mouse, so the drag runs 120 pixels to the right
    // and turns the player before the key walks them off.
    display.Do("mousedown 1 sleep 0.3 mousemove 760 300 sleep 0.3 mouseup 1 keydown w sleep 3 keyup w sleep 3");
    Close(first);

    // Read before the second launch, which writes the same records again when it closes.
    const auto left = Saved<CharacterData>("Player");
    const auto leftAt = Saved<DayNightCycleData>("DayNightCycleModel");
    EXPECT_GT(glm::distance(OnMap(left.position), OnMap(Places::start.position)), 1);
    EXPECT_GT(leftAt.time, 0.6f);
    EXPECT_GT(left.heading, Places::start.heading + 10);

    Process second = Launch(onDisplay);
    Await(second, onTheIsland);
    Close(second);

    const auto found = Saved<CharacterData>("Player");
    const auto foundAt = Saved<DayNightCycleData>("DayNightCycleModel");
    EXPECT_LT(glm::distance(found.position, left.position), 0.02f);
    EXPECT_NEAR(found.heading, left.heading, 0.01f);
    // The clock ran on a little while the second run was up. A larger step would mean that the
    // hour had not been carried over.
    EXPECT_THAT(foundAt.time - leftAt.time, AllOf(testing::Gt(0), testing::Lt(0.01f)));
}

TEST_F(ProgramTest, APlayerTurnsTheSoundOffPicksChineseBuysAPackByMouseAndFindsAllOfItNextTime) {
    const VirtualDisplay display;
    const std::vector<std::string> onDisplay{"DISPLAY=" + display.Name(), "SDL_VIDEODRIVER=x11"};
    // With the story marked as finished the game goes straight to the island, so no taps are
    // needed before the wait.
    Put("tolvan/preferences.json", R"({"CutsceneFinished": 1})");
    Put("tolvan/slot-1.json", R"({"version": 1, "records": {
        "QualityModel": "{\"selectedConfigIndex\": 0, \"configDefined\": true}"}})");

    // Run after both closes: the first time it shows that the choices were saved, the second that
    // they were loaded and not reset by a new start.
    const auto expectAllKept = [&] {
        EXPECT_FALSE(Saved<SoundData>("SoundModel").isSoundsOn);
        EXPECT_EQ(Saved<LocalizationData>("LocalizationModel").selectedLocaleCode, "zh-Hans");
        // The 150 coins of a new game less the price of 60.
        EXPECT_EQ(Saved<CoinsData>("CoinsModel").coins, 90);
        const auto bag = Saved<InventorySaveData>("PlayerInventory").collections.at(0).stacks;
        ASSERT_EQ(bag.size(), 3);
        EXPECT_EQ(bag[0].id, 5);
        EXPECT_EQ(bag[0].amount, 5);
    };

    Process first = Launch(onDisplay);
    Await(first, onTheIsland);
    display.FocusGame();
    // The settings' gear; the sound's toggle; the language's list, and its second entry; the window's close button.
    display.Do("mousemove 1220 58 click 1 sleep 1 mousemove 495 452 click 1 sleep 0.5");
    display.Do("mousemove 888 187 click 1 sleep 1 mousemove 888 329 click 1 sleep 1 mousemove 1012 92 click 1 sleep 1");
    // The store's bag; the fourth card's price, 60 of the 150 coins that a new game has; the popup; the close button.
    display.Do("mousemove 1135 58 click 1 sleep 1 mousemove 1039 619 click 1 sleep 1");
    display.Do("mousemove 640 480 click 1 sleep 1 mousemove 1185 68 click 1 sleep 1");
    Close(first);
    expectAllKept();

    Process second = Launch(onDisplay);
    Await(second, onTheIsland);
    Close(second);
    expectAllKept();
}

TEST_F(ProgramTest, ASecondCopyStopsAndLeavesTheFirstRunning) {
    Process first = Launch();
    // The first copy must be up before the second starts, or the second might be the one that
    // stays.
    Await(first, running);

    Process second = Launch();
    EXPECT_THAT(LogOf(second), ElementsAre(StartsWith("error: another copy of the game")));
    EXPECT_EQ(second.ExitCode(), 1);

    // Closing cleanly, with nothing more logged, shows that the first copy was still running and
    // undisturbed.
    Close(first);
}

TEST_F(ProgramTest, WithNoDisplayItSaysSoAndStops) {
    // The default offscreen driver would start without a display, so x11 is asked for by name.
    Process program = Launch({"DISPLAY=", "SDL_VIDEODRIVER=x11"});
    EXPECT_THAT(LogOf(program), ElementsAre(StartsWith("error: there is no display")));
    EXPECT_EQ(program.ExitCode(), 1);
}

TEST_F(ProgramTest, ASlotFromANewerGameStopsItAndIsLeftUntouched) {
    // One version above the slots that the other tests write. The text is kept to compare with the
    // file after the program has stopped.
    const std::string newer = R"({"version": 2, "worlds": []})";
    Put("tolvan/slot-1.json", newer);

    Process program = Launch();

    EXPECT_THAT(LogOf(program), ElementsAre(AllOf(StartsWith("error:"), HasSubstr("newer version"))));
    EXPECT_EQ(program.ExitCode(), 1);
    EXPECT_EQ(Contents("tolvan/slot-1.json"), newer);
}

} // namespace
} // namespace Tolvan
