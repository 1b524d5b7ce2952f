/*
 * Sets up the host, game, window and sound, then runs until the host returns.
 */
#include "content/game.h"
#include "engine/audio/audio_output.h"
#include "engine/core/log.h"
#include "engine/host/host.h"
#include "engine/host/window.h"

#include <cstdlib>
#include <random>

int main() {
    using namespace Tolvan;
    // Everything is built inside the try, so a StartupError from any of it is logged and becomes a
    // failing exit code. Locals go in reverse order, the host last.
    try {
        Host host;
        const EngineSettings settings{Host::UserDataFolder("tolvan"), std::random_device{}(), Host::DescribeDevice()};
        const Game game(settings, Host::AssetsFolder());
        const Window window("Tolvan", Window::Kind::OnDisplay);
        AudioOutput speakers(AudioOutput::Kind::Speakers);
        Log::Info("Tolvan is running; its files are in {}", settings.dataFolder.string());
        host.Run(window);
        return EXIT_SUCCESS;
    } catch (const StartupError& error) {
        Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}
