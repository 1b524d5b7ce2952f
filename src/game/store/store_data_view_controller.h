// The request that opens the store window on one of its tabs.
#pragma once

#include "game/framework/views/view_controller.h"

#include <string>

namespace Tolvan {

struct StoreDataViewController : IDataViewController {
    StoreDataViewController() = default;
    explicit StoreDataViewController(std::string tab) : tabId(std::move(tab)) {}

    // "Best", "Coins" and the rest of the store's category ids.
    std::string tabId;
};

inline constexpr std::string_view bestStoreTab = "Best";
inline constexpr std::string_view coinsStoreTab = "Coins";

} // namespace Tolvan
