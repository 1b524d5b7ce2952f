/*
 * Derives all its numbers from one 64-bit state that each NextBits advances, so for a given seed
 * the results depend on the order of calls.
 */
#include "engine/core/random.h"

#include <cmath>

namespace Tolvan {

// SplitMix64.
std::uint64_t RandomGenerator::NextBits() {
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

float RandomGenerator::Between(float low, float high) {
    // A float holds 24-bit integers exactly, so 0 gives low and the largest gives high.
    constexpr float largest24Bits = (1 << 24) - 1;
    return std::lerp(low, high, static_cast<float>(NextBits() >> 40) / largest24Bits);
}

int RandomGenerator::IntegerBetween(int low, int high) {
    if (high <= low) return low;
    // In 64 bits, since the span of two ints can overflow an int.
    return static_cast<int>(low + static_cast<std::int64_t>(Index(std::int64_t{high} - low + 1)));
}

std::size_t RandomGenerator::Index(std::size_t count) {
    Require(count > 0, "there is nothing to pick from");
    return NextBits() % count;
}

// Draws from the square until a point falls inside the disc, which keeps the spread even.
Vec2 RandomGenerator::InUnitDisc() {
    while (true)
        if (const Vec2 point{Between(-1, 1), Between(-1, 1)}; glm::dot(point, point) <= 1) return point;
}

Vec3 RandomGenerator::InUnitBall() {
    while (true)
        if (const Vec3 point{Between(-1, 1), Between(-1, 1), Between(-1, 1)}; glm::dot(point, point) <= 1) return point;
}

} // namespace Tolvan
