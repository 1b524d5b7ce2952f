#include "engine/host/host.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/host/event_pump.h"
#include "engine/host/window.h"
#include "engine/render/renderer.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

namespace Tolvan {
namespace {

using Clock = std::chrono::steady_clock;

volatile std::sig_atomic_t quitRequested = 0;

std::filesystem::path PathFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

// Only the languages that the game may have need their names.
std::string LanguageName(const SDL_Locale& locale) {
    const std::string_view language = locale.language ? locale.language : "en";
    const std::string_view country = locale.country ? locale.country : "";
    if (language == "en") return "English";
    if (language != "zh") return std::string(language);
    return country == "TW" || country == "HK" || country == "MO" ? "Chinese (Traditional)" : "Chinese (Simplified)";
}

// The library starts the desktop's opener directly, with the address as its one argument.
void OpenInBrowser(std::string_view address) {
    if (SDL_OpenURL(std::string(address).c_str()) != 0) Log::Error("cannot open {}: {}", address, SDL_GetError());
}

} // namespace

Host::Host() {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) std::signal(signal, [](int) { quitRequested = 1; });
    // A closed log or a file-size limit is a failed write, not the end of the game.
    for (const int signal : {SIGPIPE, SIGXFSZ}) std::signal(signal, SIG_IGN);
    // Left to adapt, the allocator would keep the memory of every large picture that has ever been shown.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
}

DeviceInfo Host::DescribeDevice() {
    const std::unique_ptr<SDL_Locale, void (*)(void*)> preferred(SDL_GetPreferredLocales(), SDL_free);
    return {LanguageName(preferred ? *preferred : SDL_Locale{}), SDL_GetSystemRAM()};
}

std::filesystem::path Host::UserDataFolder(std::string_view gameName) {
    if (const auto dataHome = PathFromEnvironment("XDG_DATA_HOME"); dataHome.is_absolute()) return dataHome / gameName;
    if (const auto home = PathFromEnvironment("HOME"); !home.empty()) return home / ".local/share" / gameName;
    throw StartupError("set HOME, or XDG_DATA_HOME to an absolute path, so that the game has somewhere to save");
}

std::filesystem::path Host::AssetsFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) throw StartupError("cannot tell where the program is: " + error.message());
    return program.parent_path() / "assets";
}

void Host::Run(const Window& window) {
    Engine& engine = Engine::Instance();
    Device::Instance().OnOpenUrl.Add(this, OpenInBrowser);
    EventPump events(window);

    // The first scene gets under way before the shaders and its first picture, which are slow to make.
    while (Scenes::Instance().IsLoading()) engine.RunFrame(0);
    engine.RunFrame(0);

    Clock::time_point previous = Clock::now();
    Clock::time_point due = previous;
    Renderer renderer(AssetsFolder());
    while (!quitRequested && !events.WasClosed()) {
        std::this_thread::sleep_until(due);
        events.Pump();
        const Clock::time_point now = Clock::now();
        const std::chrono::duration<double> elapsed = now - std::exchange(previous, now);
        // From when it was due, so that oversleeping does not add up; but time that is lost is not made up for.
        const Clock::duration period = Clock::duration(std::chrono::seconds(1)) / Screen::Instance().TargetFrameRate();
        due = std::max(due + period, now);
        if (events.IsHidden()) continue;

        engine.RunFrame(elapsed.count());
        renderer.Draw();
        window.Present();
        // A scene loads a step a frame, and nobody wants to wait between those.
        if (Scenes::Instance().IsLoading()) due = now;
    }
    engine.Quit();
}

} // namespace Tolvan
