// Random numbers that are the same for a seed on every machine, which the standard distributions do not promise.
#pragma once

#include "engine/core/math.h"
#include "engine/core/service.h"

#include <cstdint>

namespace Tolvan {

class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed) : state(seed) {}

    // Uniform, with both ends included.
    float Between(float low, float high);
    int IntegerBetween(int low, int high);
    float Fraction() { return Between(0, 1); }

    // One of 0 to count - 1.
    std::size_t Index(std::size_t count);

    Vec2 InUnitDisc();
    Vec3 InUnitBall();

private:
    std::uint64_t NextBits();

    std::uint64_t state;
};

// The generator that the rules share. Whatever must come out the same in every game has a generator of its own.
class SharedRandom : public RandomGenerator, public Service<SharedRandom> {
public:
    using RandomGenerator::RandomGenerator;
};

inline RandomGenerator& Random() {
    return SharedRandom::Instance();
}

} // namespace Tolvan
