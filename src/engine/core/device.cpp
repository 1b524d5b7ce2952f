/*
 * Hands web addresses to the listeners of OnOpenUrl, which do the opening. Spaces, control
 * characters and anything beyond ASCII are refused, as is a scheme in capitals.
 */
#include "engine/core/device.h"

#include "engine/core/log.h"

#include <algorithm>

namespace Tolvan {

std::string_view Device::GameVersion() {
    return TOLVAN_VERSION;
}

void Device::OpenUrl(std::string_view address) const {
    const bool isWeb = address.starts_with("https://") || address.starts_with("http://");
    if (isWeb && std::ranges::all_of(address, [](char c) { return c > ' ' && c <= '~'; }))
        OnOpenUrl.Raise(address);
    else
        Log::Error("\"{}\" is not a web address", address);
}

} // namespace Tolvan
