/*
 * Works out a particle afresh from the clock whenever asked, storing only the emitter's start
 * time. At splits the time into whole lives and progress through the current one, and seeds a
 * generator from the life, the emitter and the number.
 */
#include "engine/render/particles.h"

#include "engine/core/node.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

#include <cmath>

namespace Tolvan {

void ParticleEmitter::Enabled() {
    Listed::Enabled();
    startTime = Time::Now();
}

ParticleEmitter::Particle ParticleEmitter::At(int number) const {
    const double head = emission == Emission::Burst ? 0 : static_cast<double>(number) / style.count;
    const double lives = (Time::Now() - startTime) / style.lifetime + head;
    if (emission == Emission::Burst && lives >= 1) return {};

    const auto life = static_cast<std::uint64_t>(lives);
    const auto progress = static_cast<float>(lives - static_cast<double>(life));
    const float age = progress * style.lifetime;
    // The same seed and order of draws repeat the same flight at each call. Numbers below 4096
    // stay clear of the slot's bits.
    RandomGenerator random((life << 32) + (static_cast<std::uint64_t>(Id().slot) << 12) + number);

    const Vec3 origin = GetNode().Position();
    const Vec3 start = style.area * Vec3{random.Between(-1, 1), random.Between(-1, 1), random.Between(-1, 1)};
    Vec3 offset =
        start + (style.velocity + random.InUnitBall() * style.scatter + style.acceleration * age / 2.0f) * age;
    float presence = std::min({emission == Emission::Burst ? 1 : progress * 6, (1 - progress) * 3, 1.0f});
    if (emission == Emission::Surrounding) {
        // Wraps around the moving box, whose sides must not be 0. With an area of 5 and an offset
        // of 2, origins of 100 and 101 both put it at 97.
        offset = glm::mod(offset - origin, style.area * 2.0f) - style.area;
        const Vec3 inside = 1.0f - glm::abs(offset) / style.area;
        presence *= std::min({inside.x * 4, inside.y * 4, inside.z * 4, 1.0f});
    }

    const Color color = glm::mix(style.startColor, style.endColor, progress);
    return {origin + offset, glm::mix(style.startSize, style.endSize, progress) * random.Between(0.75f, 1.25f),
            random.Between(0, 6) + random.Between(-4, 4) * age, WithAlpha(color, color.a * presence)};
}

float ParticleEmitter::Reach() const {
    const float speed =
        glm::length(style.velocity) + style.scatter + glm::length(style.acceleration) * style.lifetime / 2;
    // Sizes vary up to 1.25 times, but only half of that lies beyond the centre.
    return glm::length(style.area) + speed * style.lifetime + std::max(style.startSize, style.endSize);
}

} // namespace Tolvan
