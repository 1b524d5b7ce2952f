// Sums of counts that stop at the ends of int instead of overflowing: a saved game can set a count to anything.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Tolvan {

constexpr int SaturatingSum(int count, int more) {
    constexpr std::int64_t least = std::numeric_limits<int>::min();
    constexpr std::int64_t most = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(std::int64_t{count} + more, least, most));
}

} // namespace Tolvan
