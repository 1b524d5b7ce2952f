#include "content/shapes/noise.h"

#include <cmath>

namespace Tolvan {
namespace {

// Products are taken in 64 bits and cut down, which is how they wrap.
std::uint32_t Hash(int x, int y, int z, std::uint32_t seed) {
    auto bits = static_cast<std::uint32_t>(x * 0x27d4eb2dLL + y * 0x165667b1LL + z * 0x1b873593LL) + seed * 0x9e3779b9;
    bits = (bits ^ (bits >> 15)) * 0x85ebca6b;
    bits = (bits ^ (bits >> 13)) * 0xc2b2ae35;
    return bits ^ (bits >> 16);
}

float Signed(std::uint32_t bits) {
    return static_cast<float>(bits & 0xffff) / 32767.5f - 1;
}

} // namespace

float Speckle(glm::ivec3 cell, std::uint32_t seed) {
    return Signed(Hash(cell.x, cell.y, cell.z, seed));
}

float Noise(Vec2 place, float size, std::uint32_t seed) {
    // Turned, so that the lattice does not line up with the ground's, and moved to where truncating rounds down.
    const float x = (place.x * 0.8f + place.y * 0.6f) / size + 2048;
    const float y = (place.y * 0.8f - place.x * 0.6f) / size + 2048;
    const int column = static_cast<int>(x);
    const int row = static_cast<int>(y);
    const float u = x - static_cast<float>(column);
    const float v = y - static_cast<float>(row);
    const auto slope = [&](int right, int up) {
        const std::uint32_t bits = Hash(column + right, row + up, 0, seed);
        return Signed(bits) * (u - static_cast<float>(right)) + Signed(bits >> 16) * (v - static_cast<float>(up));
    };
    const float across = u * u * (3 - 2 * u);
    const float along = v * v * (3 - 2 * v);
    const float lower = slope(0, 0) * (1 - across) + slope(1, 0) * across;
    const float upper = slope(0, 1) * (1 - across) + slope(1, 1) * across;
    return 2 * (lower * (1 - along) + upper * along);
}

} // namespace Tolvan
