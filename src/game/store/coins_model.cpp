/*
 * Changes the balance and tells listeners.
 */
#include "game/store/coins_model.h"

#include <algorithm>
#include <limits>

namespace Tolvan {

void CoinsModel::SetCoins(int value) {
    if (value == data.coins) return;
    data.coins = std::max(value, 0);
    OnChanged.Raise();
}

void CoinsModel::AddCoins(int amount) {
    // Summed in 64 bits: 2147483647 plus 1 would overflow an int, and here stays 2147483647.
    constexpr std::int64_t largest = std::numeric_limits<int>::max();
    SetCoins(static_cast<int>(std::clamp(std::int64_t{data.coins} + amount, std::int64_t{0}, largest)));
}

} // namespace Tolvan
