// What the game knows of the machine that it runs on, and the one thing that it can ask of it.
#pragma once

#include "engine/core/event.h"
#include "engine/core/service.h"

#include <string>
#include <string_view>

namespace Tolvan {

struct DeviceInfo {
    // Its name in English.
    std::string language = "English";
    int memoryMegabytes = 4096;
};

class Device : public Service<Device> {
public:
    explicit Device(DeviceInfo deviceInfo) : info(std::move(deviceInfo)) {}

    static std::string_view GameVersion();

    const DeviceInfo& Info() const { return info; }

    // In the player's browser. Anything but a plain http or https address is refused with an error line.
    void OpenUrl(std::string_view address) const;

    Event<std::string_view> OnOpenUrl;

private:
    DeviceInfo info;
};

} // namespace Tolvan
