#include "engine/host/host.h"

#include "engine/core/engine.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

namespace Tolvan {
namespace {

constexpr std::chrono::duration<double> framePeriod{1.0 / 60};

volatile std::sig_atomic_t quitRequested = 0;

std::filesystem::path PathFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

} // namespace

Host::Host() {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) std::signal(signal, [](int) { quitRequested = 1; });
    // A closed log or a file-size limit is a failed write, not the end of the game.
    for (const int signal : {SIGPIPE, SIGXFSZ}) std::signal(signal, SIG_IGN);
}

std::filesystem::path Host::UserDataFolder(std::string_view gameName) const {
    if (const auto dataHome = PathFromEnvironment("XDG_DATA_HOME"); dataHome.is_absolute()) return dataHome / gameName;
    if (const auto home = PathFromEnvironment("HOME"); !home.empty()) return home / ".local/share" / gameName;
    throw StartupError("set HOME, or XDG_DATA_HOME to an absolute path, so that the game has somewhere to save");
}

std::filesystem::path Host::AssetsFolder() const {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) throw StartupError("cannot tell where the program is: " + error.message());
    return program.parent_path() / "assets";
}

void Host::Run(Engine& engine) const {
    using Clock = std::chrono::steady_clock;
    for (auto previous = Clock::now(); !quitRequested;) {
        std::this_thread::sleep_until(previous + framePeriod);
        const auto now = Clock::now();
        engine.RunFrame(std::chrono::duration<double>(now - std::exchange(previous, now)).count());
    }
    engine.Quit();
}

} // namespace Tolvan
