#include "content/game.h"
#include "engine/audio/audio_output.h"
#include "engine/core/log.h"
#include "engine/host/host.h"
#include "engine/host/window.h"
#include "engine/render/renderer.h"

#include <cstdlib>
#include <random>

int main() {
    using namespace Tolvan;
    try {
        Host host;
        const EngineSettings settings{Host::UserDataFolder("tolvan"), std::random_device{}(), Host::DescribeDevice()};
        const Game game(settings, Host::AssetsFolder());
        const Window window("Tolvan", Window::Kind::OnDisplay);
        Renderer renderer(Host::AssetsFolder());
        AudioOutput speakers(AudioOutput::Kind::Speakers);
        Log::Info("Tolvan is running; its files are in {}", settings.dataFolder.string());
        host.Run(window, renderer);
        return EXIT_SUCCESS;
    } catch (const StartupError& error) {
        Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}
