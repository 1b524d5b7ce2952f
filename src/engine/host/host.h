// The machine that the game runs on: what it is like, where its files are, and the loop that drives it in real time.
#pragma once

#include "engine/core/device.h"

#include <filesystem>

namespace Tolvan {

class Window;

class Host : public Object {
public:
    // From here on, a request to terminate is an orderly quit.
    Host();

    static DeviceInfo DescribeDevice();

    // Both throw StartupError if the machine does not say.
    static std::filesystem::path UserDataFolder(std::string_view gameName);
    static std::filesystem::path AssetsFolder();

    // Runs and draws frames until the game is asked to end, then tells the engine that it is quitting. Out of sight it
    // stands still, as on a phone. Throws StartupError if the device cannot run the shaders.
    void Run(const Window& window);
};

} // namespace Tolvan
