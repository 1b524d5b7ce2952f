#include "support/sandbox_test.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>

namespace Tolvan {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

// The real program, with its log read through a pipe.
class Program {
public:
    Program(std::string path, const std::filesystem::path& dataHome) {
        std::array<int, 2> ends{};
        EXPECT_EQ(pipe2(ends.data(), O_CLOEXEC), 0);
        log = ends[0];
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
        std::string variable = "XDG_DATA_HOME=" + dataHome.string();
        const std::array<char*, 2> arguments{path.data(), nullptr};
        std::string driver = "SDL_VIDEODRIVER=offscreen";
        const std::array<char*, 3> environment{variable.data(), driver.data(), nullptr};
        running = posix_spawn(&id, path.c_str(), &actions, nullptr, arguments.data(), environment.data()) == 0;
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);
    }

    ~Program() {
        Signal(SIGKILL);
        ExitCode();
        close(log);
    }

    // Empty once the program has ended.
    std::string NextLogLine() const {
        std::string line;
        for (char c = 0; read(log, &c, 1) == 1 && c != '\n';) line += c;
        return line;
    }

    void Signal(int signal) const {
        if (running) kill(id, signal);
    }

    int ExitCode() {
        int status = 0;
        if (!std::exchange(running, false) || waitpid(id, &status, 0) != id) return -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t id = 0;
    int log = -1;
    bool running = false;
};

class ProgramTest : public SandboxTest {
protected:
    Program Launch() const { return {BuildFolder() / "tolvan", folder}; }
};

TEST_F(ProgramTest, ASecondCopyStopsAndTheFirstSavesWhenTerminated) {
    Program first = Launch();
    ASSERT_THAT(first.NextLogLine(), HasSubstr("is running"));

    Program second = Launch();
    ASSERT_THAT(second.NextLogLine(), StartsWith("error: another copy of the game"));
    EXPECT_EQ(second.ExitCode(), 1);
    EXPECT_FALSE(std::filesystem::exists(folder / "tolvan/slot-1.json"));

    first.Signal(SIGTERM);
    EXPECT_EQ(first.NextLogLine(), "");
    EXPECT_EQ(first.ExitCode(), 0);
    EXPECT_THAT(Contents("tolvan/slot-1.json"), StartsWith(R"({"version":1,"records":{)"));
}

TEST_F(ProgramTest, ASlotFromANewerGameStopsItAndIsLeftUntouched) {
    const std::string newer = R"({"version": 2, "worlds": []})";
    Put("tolvan/slot-1.json", newer);

    Program program = Launch();

    ASSERT_THAT(program.NextLogLine(), AllOf(StartsWith("error:"), HasSubstr("newer version")));
    EXPECT_EQ(program.ExitCode(), 1);
    EXPECT_EQ(Contents("tolvan/slot-1.json"), newer);
}

} // namespace
} // namespace Tolvan
