// The real program killed outright at random moments, while it loads, plays and saves, and started again each time:
// it must always start, and find the saved game that it wrote last or the one before, whole.
//
// CI kills it a few times. TOLVAN_KILLS=100 kills it that often; TOLVAN_KILL_SEED picks the moments.
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/record.h"
#include "game/world/sky/day_night_cycle_model.h"
#include "play/torture/whereabouts.h"
#include "stage/process.h"
#include "support/sandbox_test.h"

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <csignal>
#include <random>
#include <thread>

namespace Tolvan {
namespace {

using std::chrono::milliseconds;
using testing::HasSubstr;
using testing::StartsWith;

constexpr std::string_view running = "is running";
constexpr std::string_view onTheIsland = "updating terrain quality";

// Where in the game's days a saved game was made: later saves are further on, since nobody plays these runs.
struct SavedAt {
    int day = 0;
    float time = 0;
    auto operator<=>(const SavedAt&) const = default;
};

// What happens in a folder, as it happens.
class FolderWatch {
public:
    explicit FolderWatch(const std::filesystem::path& folder) : watch(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        inotify_add_watch(watch, folder.c_str(), IN_CREATE | IN_MODIFY);
    }
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;
    ~FolderWatch() { close(watch); }

    // Forgets what has happened so far.
    void Clear() const {
        std::array<char, std::size_t{64} * 1024> buffer{};
        while (read(watch, buffer.data(), buffer.size()) > 0) {
        }
    }

    // Until the file is made or written, or the time is up.
    bool AwaitWrite(std::string_view name, milliseconds most) const {
        const auto until = std::chrono::steady_clock::now() + most;
        alignas(inotify_event) std::array<char, std::size_t{64} * 1024> buffer{};
        for (pollfd waiting{watch, POLLIN, 0}; std::chrono::steady_clock::now() < until;) {
            const auto left = std::chrono::duration_cast<milliseconds>(until - std::chrono::steady_clock::now());
            if (poll(&waiting, 1, static_cast<int>(left.count()) + 1) <= 0) continue;
            const ssize_t length = read(watch, buffer.data(), buffer.size());
            for (const char* at = buffer.data(); length > 0 && at < buffer.data() + length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                if (event->len > 0 && name == event->name) return true;
                at += sizeof(inotify_event) + event->len;
            }
        }
        return false;
    }

private:
    int watch;
};

class KilledProgram : public SandboxTest {
protected:
    KilledProgram() {
        // Past the cut-scene, which would wait for a tap.
        Put("tolvan/preferences.json", R"({"CutsceneFinished": 1})");
    }

    Process Launch() const {
        return Process({BuildFolder() / "tolvan"}, {"SDL_VIDEODRIVER=offscreen", "XDG_DATA_HOME=" + folder.string()});
    }

    // Every line up to the one with those words, or to the end.
    static Lines LogOf(const Process& program, std::string_view until = "\n") {
        Lines lines;
        while (const std::optional<std::string> line = program.NextLine())
            if (lines.emplace_back(*line).find(until) != std::string::npos) break;
        return lines;
    }

    // None if there is no saved game yet. A failure if there is one that is not whole.
    std::optional<SavedAt> Saved(const std::string& name = "slot-1.json") const {
        const std::optional<std::string> text = ReadFile(folder / "tolvan" / name);
        if (!text) return std::nullopt;
        const std::optional<Json> slot = Json::Parse(*text);
        EXPECT_TRUE(slot) << name << " is not whole: " << text->substr(0, 200);
        if (!slot) return std::nullopt;
        EXPECT_EQ((*slot)["version"].AsInteger(), 1) << name;
        const auto* records = (*slot)["records"].As<Json::Members>();
        EXPECT_TRUE(records) << name;
        if (!records) return std::nullopt;
        for (const JsonMember& record : *records)
            EXPECT_TRUE(record.value.As<std::string>() && Json::Parse(*record.value.As<std::string>()))
                << record.key << " in " << name << " is not whole";
        const auto* sky = (*slot)["records"]["DayNightCycleModel"].As<std::string>();
        // A slot from before the island was reached holds no records yet.
        if (!sky) return SavedAt{};
        const std::optional<DayNightCycleData> cycle = Deserialize<DayNightCycleData>(*sky);
        EXPECT_TRUE(cycle) << *sky;
        return cycle ? SavedAt{cycle->day, cycle->time} : SavedAt{};
    }

    // The other files that the game writes whole, and the analytics file, whose every line must be whole.
    void ExpectTheRestWhole() const {
        for (const char* name : {"preferences.json", "notifications.json"})
            if (const auto text = ReadFile(folder / "tolvan" / name))
                EXPECT_TRUE(Json::Parse(*text)) << name << " is not whole: " << *text;
        if (const auto text = ReadFile(folder / "tolvan/analytics.jsonl")) {
            std::string_view rest = *text;
            for (std::size_t end = rest.find('\n'); end != std::string_view::npos; end = rest.find('\n')) {
                EXPECT_TRUE(Json::Parse(rest.substr(0, end))) << rest.substr(0, end);
                rest.remove_prefix(end + 1);
            }
            EXPECT_EQ(rest, "") << "a line cut off";
        }
        for (const auto& entry : std::filesystem::directory_iterator(folder / "tolvan"))
            EXPECT_THAT(entry.path().filename().string(), testing::Not(HasSubstr("unreadable")));
    }
};

TEST_F(KilledProgram, AlwaysStartsAgainWithTheLastSaveOrTheOneBefore) {
    const auto seed = static_cast<std::uint64_t>(FromEnvironment("TOLVAN_KILL_SEED", 1));
    const std::int64_t kills = FromEnvironment("TOLVAN_KILLS", 6);
    Whereabouts where(fmt::format("kills with seed {} (TOLVAN_KILL_SEED)", seed), "kill");
    std::mt19937_64 random(seed);
    const auto between = [&random](int low, int high) { return std::uniform_int_distribution(low, high)(random); };

    // A long run also waits for the save of the first minute, now and then, which takes a minute each time.
    const bool minutes = kills > 20;
    const std::filesystem::path fresh = folder / "tolvan/slot-1.new.json";
    const FolderWatch watch(folder / "tolvan");
    SavedAt before;
    bool saved = false;
    for (std::int64_t kill = 0; kill < kills && !HasFailure(); ++kill) {
        where.SetFrame(kill);
        std::error_code ignored;
        const auto lastWrite = std::filesystem::last_write_time(fresh, ignored);
        const auto launched = std::chrono::steady_clock::now();
        Process program = Launch();
        Lines log = LogOf(program, running);
        const auto more = [&] {
            const Lines lines = LogOf(program, onTheIsland);
            log.insert(log.end(), lines.begin(), lines.end());
        };
        bool quitting = false;
        if (const int kind = between(0, minutes ? 5 : 2); kind == 0) {
            where.SetDoing("killing it while it loads");
            std::this_thread::sleep_for(milliseconds(between(0, 4000)));
        } else if (kind == 5) {
            where.SetDoing("killing it about when it saves the first minute");
            more();
            std::this_thread::sleep_until(launched + milliseconds(between(58000, 64000)));
        } else {
            // On the island, after the quit has begun: often in the middle of its save.
            where.SetDoing("killing it while it saves on its way out");
            more();
            std::this_thread::sleep_for(milliseconds(between(0, 1500)));
            watch.Clear();
            program.Signal(SIGTERM);
            quitting = true;
            // Half the time as soon as the new slot is begun, for its writing lasts a millisecond or two; else at any
            // time of the 300 ms that a debug build takes to save and go.
            if (between(0, 1) == 0 && watch.AwaitWrite(fresh.filename().string(), milliseconds(3000)))
                std::this_thread::sleep_for(std::chrono::microseconds(between(0, 1500)));
            else
                std::this_thread::sleep_for(milliseconds(between(0, 400)));
        }
        program.Signal(SIGKILL);
        const int exit = program.ExitCode();
        const Lines rest = LogOf(program);
        log.insert(log.end(), rest.begin(), rest.end());

        EXPECT_THAT(log, testing::Contains(HasSubstr(running))) << "it did not start, " << where.Text();
        EXPECT_THAT(log, testing::Each(testing::Not(StartsWith("error:")))) << where.Text();
        const std::optional<SavedAt> now = Saved();
        if (saved) EXPECT_TRUE(now) << "the saved game is gone, " << where.Text();
        if (now) EXPECT_GE(*now, before) << "an older saved game came back, " << where.Text();
        saved = saved || now;
        if (quitting && exit == 0) EXPECT_GT(now.value_or(SavedAt{}), before) << "the quit saved nothing";
        Saved("slot-1.previous.json");
        ExpectTheRestWhole();
        before = now.value_or(before);
        const bool caughtWriting =
            std::filesystem::exists(fresh) && std::filesystem::last_write_time(fresh, ignored) != lastWrite;
        std::cout << fmt::format("kill {}: {}, exit {}, saved on day {} at {:.5f}{}\n", kill, where.Text(), exit,
                                 before.day, before.time, caughtWriting ? ", in the middle of a write" : "");
    }

    // And at the end, a start and a quit in peace.
    Process program = Launch();
    EXPECT_THAT(LogOf(program, onTheIsland), testing::Each(testing::Not(StartsWith("error:"))));
    program.Signal(SIGTERM);
    EXPECT_EQ(program.ExitCode(), 0);
    EXPECT_GT(Saved().value_or(SavedAt{}), before);
}

// Whatever the game keeps, it writes beside and renames over, so that no moment leaves half a file.
TEST_F(KilledProgram, WritesEveryFileBesideAndRenamesItOver) {
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(inotify_add_watch(watch, (folder / "tolvan").c_str(), IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO), 0);

    Process program = Launch();
    LogOf(program, onTheIsland);
    program.Signal(SIGTERM);
    ASSERT_EQ(program.ExitCode(), 0);

    std::map<std::string, Lines> happened;
    alignas(inotify_event) std::array<char, std::size_t{64} * 1024> buffer{};
    for (ssize_t length; (length = read(watch, buffer.data(), buffer.size())) > 0;)
        for (const char* at = buffer.data(); at < buffer.data() + length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            const std::string name = event->len > 0 ? event->name : "";
            if (event->mask & IN_MODIFY) happened[name].emplace_back("written");
            if (event->mask & IN_MOVED_TO) happened[name].emplace_back("renamed over");
            at += sizeof(inotify_event) + event->len;
        }
    close(watch);

    for (const char* kept : {"slot-1.json", "preferences.json", "notifications.json"})
        EXPECT_THAT(happened[kept], testing::Each(testing::Eq("renamed over"))) << kept;
    EXPECT_THAT(happened["slot-1.json"], testing::Contains("renamed over"));
}

} // namespace
} // namespace Tolvan
