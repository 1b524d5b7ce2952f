/*
 * Checks that saved data survives relaunches, unreadable files, a full disk and a process killed
 * in mid-save. Launch starts a fresh engine and save system on the same folder, so whatever a test
 * finds afterwards must have come from the files. A purse with one number stands for the game's
 * data, and applied records leave a trace. Damaged slots are written by hand, and the last test
 * forks a process that saves until it is killed.
 */
#include "kits/saving/record_saver.h"
#include "kits/saving/save_system.h"
#include "support/engine_test.h"
#include "support/full_disk.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <thread>

namespace Tolvan {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct PurseData {
    int coins = 0;
    void Fields(auto& field) { field("coins", coins); }
};

// Takes the saver template as a parameter, so that one purse can be tried on both kinds of saver.
// Members of such a base are only found through this->.
template <template <class> class Base>
struct PurseOf : Base<PurseData> {
    void ApplyRecord() override { SandboxTest::Note(fmt::format("{} applied {}", this->Key(), this->data.coins)); }
};

using Purse = PurseOf<RecordSaver>;

// A record is JSON kept as text inside JSON, hence the escaped quotes. SlotWith(5) gives
// {"version":1,"records":{"Purse":"{\"coins\":5}"}}.
std::string SlotWith(int coins) {
    return fmt::format(R"({{"version":1,"records":{{"Purse":"{{\"coins\":{}}}"}}}})", coins);
}

class SavingTest : public SandboxTest {
protected:
    ~SavingTest() override { End(); }

    // Whatever was running is dropped unsaved.
    void Launch() {
        End();
        engine.emplace(EngineSettings{.dataFolder = folder});
        saves.emplace(1);
        purse = Add<Purse>("Purse");
    }

    // The frames are needed because a saver applies its record when it starts, not when it is
    // added.
    int CoinsAfterLaunch() {
        Launch();
        RunFrames();
        return purse->data.coins;
    }

    bool SaveWith(int coins) {
        purse->data.coins = coins;
        return saves->SaveToSlot(1);
    }

    template <class T>
    static T& Add(std::string name) {
        return SceneTree::Instance().Lasting().AddChild(std::move(name)).Add<T>();
    }

    // The engine shuts down while the save system still exists, and is destroyed after it. Calling
    // this twice does no harm, since both may be empty.
    void End() {
        if (engine) engine->Shutdown();
        saves.reset();
        engine.reset();
    }

    std::optional<Engine> engine;
    std::optional<SaveSystem> saves;
    Ref<Purse> purse;
};

// After saving 1, 2 and 25 the slot holds 25 and the previous file 2; the 1 is gone.
TEST_F(SavingTest, ASaveWritesTheSlotAndKeepsTheOneBefore) {
    EXPECT_EQ(CoinsAfterLaunch(), 0);
    for (const int coins : {1, 2, 25}) EXPECT_TRUE(SaveWith(coins));

    EXPECT_EQ(FileNames(), (Lines{"slot-1.json", "slot-1.previous.json"}));
    // Written out rather than built by SlotWith, so the format itself is pinned down.
    EXPECT_EQ(Contents("slot-1.json"), R"({"version":1,"records":{"Purse":"{\"coins\":25}"}})");
    EXPECT_EQ(Contents("slot-1.previous.json"), SlotWith(2));
    EXPECT_EQ(CoinsAfterLaunch(), 25);
}

// Chest12 comes first because it is restored by hand before any frame, and it is not applied again
// on starting. Garbled breaks off and NotText is no text, so neither is applied. Insistent's
// record is an array: its coins stay 4, yet its kind of saver applies regardless.
TEST_F(SavingTest, EachSaverAppliesOnceAndUnreadableRecordsChangeNothing) {
    Put("slot-1.json", R"({"version": 1, "records": {"Purse": "{\"coins\":1}", "Chest12": "{\"coins\":2}",
        "Manual": "{\"coins\":3}", "Garbled": "{\"coins\":", "NotText": 5, "Insistent": "[]"}})");
    Launch();
    auto& chest = Add<Purse>("Chest");
    chest.key = "Chest12";
    chest.Restore();
    Add<Purse>("Manual").restoreStateOnStart = false;
    Add<Purse>("Garbled");
    Add<Purse>("NotText");
    Add<PurseOf<AlwaysAppliedSaver>>("Insistent").data.coins = 4;
    RunFrames();
    // Enabling a saver again must not apply its record a second time.
    purse->SetEnabled(false);
    purse->SetEnabled(true);
    RunFrames();

    EXPECT_EQ(TakeTrace(), (Lines{"Chest12 applied 2", "Purse applied 1", "Insistent applied 4"}));
}

// Unloaded keeps its record after its node is gone, Deleted loses it by request, and Passing drops
// out with its saver because it does not save across scene changes.
TEST_F(SavingTest, RecordsOutliveTheirSaversUnlessTheyAreDeleted) {
    CoinsAfterLaunch();
    std::map<std::string, Ref<Purse>> others;
    for (const char* name : {"Unloaded", "Deleted", "Passing"}) others[name] = Add<Purse>(name);
    others["Passing"]->saveAcrossSceneChanges = false;
    RunFrames();
    others["Unloaded"]->data.coins = 7;
    SaveWith(1);
    for (const auto& [name, other] : others) other->GetNode().Destroy();
    saves->DeleteRecord("Deleted");
    RunFrames();
    SaveWith(2);
    // Nothing with the key Unloaded exists after this launch, so the next save has to carry its 7
    // over from the file.
    CoinsAfterLaunch();
    SaveWith(3);

    EXPECT_EQ(Contents("slot-1.json"),
              R"({"version":1,"records":{"Purse":"{\"coins\":3}","Unloaded":"{\"coins\":7}"}})");
}

TEST_F(SavingTest, TwoSaversWithOneKeyAreReported) {
    CoinsAfterLaunch();
    Add<Purse>("Purse").Restore();
    SaveWith(1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("share the key Purse")));
}

// No frame has run, so the purse still holds 0. Saving that on quitting would wipe out the 25.
TEST_F(SavingTest, QuittingBeforeASaverHasStartedKeepsItsRecord) {
    Put("slot-1.json", SlotWith(25));
    Launch();
    engine->Quit();
    EXPECT_EQ(CoinsAfterLaunch(), 25);
}

TEST_F(SavingTest, ItSavesOnGoingToTheBackgroundAndOnQuitting) {
    CoinsAfterLaunch();
    purse->data.coins = 1;
    engine->SetInBackground(true);
    // A launch drops unsaved data, so the 1 can only come from the save made on going to the
    // background.
    EXPECT_EQ(CoinsAfterLaunch(), 1);
    purse->data.coins = 2;
    engine->Quit();
    EXPECT_EQ(CoinsAfterLaunch(), 2);
}

// The ruins run from an empty file and one cut short to wrong types and 100,000 nested brackets,
// which could exhaust the stack of a recursive parser.
TEST_F(SavingTest, AnUnreadableSlotIsSetAsideAndThePreviousOneLoaded) {
    const Lines ruins{"",
                      SlotWith(9).substr(0, 30),
                      "[]",
                      R"({"records":{}})",
                      R"({"version":"1","records":{}})",
                      R"({"version":1,"records":[]})",
                      std::string(100'000, '[')};
    for (const std::string& ruin : ruins) {
        SCOPED_TRACE(ruin.substr(0, 40));
        Put("slot-1.previous.json", SlotWith(5));
        Put("slot-1.json", ruin);
        EXPECT_EQ(CoinsAfterLaunch(), 5);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot be read"), HasSubstr("slot-1.previous.json")));
        EXPECT_TRUE(SaveWith(6));
        // The ruin must not have become the previous file when 6 was saved, or the last good state
        // would be lost.
        EXPECT_EQ(Contents("slot-1.previous.json"), SlotWith(5));
    }
    // Each ruin is kept under the next free number, in the order in which they were met.
    for (int number = 0; const std::string& ruin : ruins)
        EXPECT_EQ(Contents(fmt::format("slot-1.unreadable-{}.json", ++number)), ruin);
}

// The first launch moves the slot aside and ends without a save. The second finds only the
// previous file, which makes two errors and then one.
TEST_F(SavingTest, DyingRightAfterARecoveryRecoversAgain) {
    Put("slot-1.previous.json", SlotWith(5));
    Put("slot-1.json", "ruined");
    Launch();
    EXPECT_EQ(CoinsAfterLaunch(), 5);
    EXPECT_EQ(TakeErrors().size(), 3U);
}

TEST_F(SavingTest, WithBothUnreadableANewGameStartsAndBothAreKept) {
    Put("slot-1.json", "ruined");
    Put("slot-1.previous.json", "also ruined");
    EXPECT_EQ(CoinsAfterLaunch(), 0);
    // Two saves, since the second one also replaces the previous file, and neither may touch the
    // ruins.
    SaveWith(1);
    SaveWith(2);
    EXPECT_EQ(TakeErrors().size(), 2U);
    EXPECT_EQ(Contents("slot-1.unreadable-1.json"), "ruined");
    EXPECT_EQ(Contents("slot-1.unreadable-2.json"), "also ruined");
}

TEST_F(SavingTest, AnUnreadableSlotThatCannotBeMovedIsNotSavedOver) {
    Put("slot-1.json", "ruined");
    // A link to itself, where the slot would be moved to, stands in for a folder that refuses renames.
    std::filesystem::create_symlink("slot-1.unreadable-1.json", folder / "slot-1.unreadable-1.json");
    CoinsAfterLaunch();
    // Saving is refused as long as the ruin still lies where the slot would be written.
    EXPECT_FALSE(SaveWith(1));
    EXPECT_EQ(Contents("slot-1.json"), "ruined");

    std::filesystem::remove(folder / "slot-1.unreadable-1.json");
    // With the obstacle gone, the save first moves the ruin aside and then writes the slot.
    EXPECT_TRUE(SaveWith(2));
    EXPECT_EQ(Contents("slot-1.unreadable-1.json"), "ruined");
    EXPECT_EQ(TakeErrors().size(), 3U);
}

TEST_F(SavingTest, AFailedWriteLeavesTheOldFilesAndTheNextSaveMakesUpForIt) {
    CoinsAfterLaunch();
    SaveWith(1);
    SaveWith(2);
    {
        // Writes fail for as long as this object lives, for the slot and the preferences alike.
        const FullDisk full;
        const bool saved = SaveWith(3);
        Preferences::Instance().SetInt("CutsceneFinished", 1);
        ASSERT_FALSE(saved);
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("slot-1.json"), HasSubstr("preferences.json")));
    // The failed writes leave no half-written file behind.
    EXPECT_EQ(FileNames(), (Lines{"slot-1.json", "slot-1.previous.json"}));
    EXPECT_EQ(Contents("slot-1.json"), SlotWith(2));
    EXPECT_EQ(Contents("slot-1.previous.json"), SlotWith(1));

    // The purse still holds 3 in memory, so saving again is enough to make up for the failure.
    EXPECT_TRUE(saves->SaveToSlot(1));
    EXPECT_EQ(CoinsAfterLaunch(), 3);
    EXPECT_EQ(Preferences::Instance().GetInt("CutsceneFinished"), 1);
}

TEST_F(SavingTest, PreferencesGetTheSameCare) {
    Launch();
    Preferences::Instance().SetInt("CutsceneFinished", 1);
    EXPECT_EQ(Contents("preferences.json"), R"({"CutsceneFinished":1})");
    // This second write turns the file with only CutsceneFinished into the previous one, so a
    // recovery finds 1 there and no Other.
    Preferences::Instance().SetInt("Other", 2);

    // One bad value spoils the whole file: the third ruin has a readable Other, yet the default -1
    // is expected. The last one holds a number too large for a 32-bit int.
    for (const char* ruin : {"{", "3", R"({"Other":2,"CutsceneFinished":"yes"})", R"({"CutsceneFinished":1e12})"}) {
        Put("preferences.json", ruin);
        Launch();
        EXPECT_EQ(Preferences::Instance().GetInt("CutsceneFinished"), 1) << ruin;
        EXPECT_EQ(Preferences::Instance().GetInt("Other", -1), -1) << ruin;
        EXPECT_EQ(TakeErrors().size(), 2U);
    }
    EXPECT_EQ(Contents("preferences.unreadable-1.json"), "{");
}

TEST_F(SavingTest, AWriterKilledAtAnyMomentLeavesAWholeSlotWithItsLastFinishedSave) {
    // Shared between the processes, because a fork otherwise gives the child its own copy and the
    // parent would never see its progress.
    void* shared = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    std::atomic<int>& lastFinished = *new (shared) std::atomic<int>(0);
    // The fixed seed gives the same series of delays on each run.
    RandomGenerator random(1);

    for (int round = 0; round < 150; ++round) {
        const int before = lastFinished;
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // The number is stored only after its save has succeeded, so it never runs ahead of
            // the file.
            for (int coins = CoinsAfterLaunch() + 1; SaveWith(coins); ++coins) lastFinished = coins;
            // Leaves without running destructors or exit handlers, which belong to the parent's
            // copy of the test.
            _exit(1);
        }
        int status = 0;
        while (lastFinished == before) ASSERT_EQ(waitpid(writer, &status, WNOHANG), 0) << "the writer gave up";
        // The child has finished at least one save by now, so the kill falls somewhere in its run
        // of further saves.
        std::this_thread::sleep_for(std::chrono::microseconds(random.IntegerBetween(0, 3000)));
        kill(writer, SIGKILL);
        // Waits for the child to be really gone before the files are read.
        waitpid(writer, &status, 0);

        // A kill between writing the slot and storing the number gives 1: the slot may say 42
        // while lastFinished is still 41. A negative difference would mean a finished save was
        // lost.
        ASSERT_THAT(CoinsAfterLaunch() - lastFinished, testing::AnyOf(0, 1)) << "round " << round;
        ASSERT_EQ(TakeErrors(), Lines{}) << "round " << round;
        // Ends the parent's engine, so that the next fork does not copy a running one.
        End();
    }
    munmap(shared, sizeof(std::atomic<int>));
}

} // namespace
} // namespace Tolvan
