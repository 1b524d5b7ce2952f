#include "content/game.h"
#include "engine/core/log.h"
#include "engine/host/host.h"

#include <cstdlib>
#include <random>

int main() {
    using namespace Tolvan;
    try {
        const Host host;
        const EngineSettings settings{.dataFolder = host.UserDataFolder("tolvan"),
                                      .randomSeed = std::random_device{}()};
        const Game game(settings, host.AssetsFolder());
        Log::Info("Tolvan is running; its files are in {}", settings.dataFolder.string());
        host.Run(Engine::Instance());
        return EXIT_SUCCESS;
    } catch (const StartupError& error) {
        Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}
