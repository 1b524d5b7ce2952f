// The machine that the game runs on: where its files are, and the loop that drives the engine in real time.
#pragma once

#include <filesystem>

namespace Tolvan {

class Engine;

class Host {
public:
    // From here on, a request to terminate is an orderly quit.
    Host();

    // Both throw StartupError if the machine does not say.
    std::filesystem::path UserDataFolder(std::string_view gameName) const;
    std::filesystem::path AssetsFolder() const;

    // Runs frames until the game is asked to end, then tells the engine that it is quitting.
    void Run(Engine& engine) const;
};

} // namespace Tolvan
