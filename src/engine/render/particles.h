// Flames, smoke, chips and motes. A particle's whole flight follows from its number and its age, so nothing is
// simulated, and an emitter that is not seen costs nothing.
#pragma once

#include "engine/core/color.h"
#include "engine/core/listed.h"

namespace Tolvan {

enum class ParticleShape { Chip, Puff, Spark };

// Directions are the world's, and times are game time.
struct ParticleStyle {
    // A chip is a lit, tumbling flake; a puff is soft and lit; a spark is soft and adds its light.
    ParticleShape shape = ParticleShape::Puff;
    int count = 12;
    float lifetime = 1;
    // Half the size of the box that they start in.
    Vec3 area{0};
    Vec3 velocity{0};
    // Added to that, in any direction.
    float scatter = 0;
    Vec3 acceleration{0};
    // Across, in metres. Each particle also fades in as it starts, and out as it ends.
    float startSize = 0.2f;
    float endSize = 0.2f;
    Color startColor = Colors::white;
    Color endColor = Colors::white;
};

enum class Emission {
    // Each particle starts again as it ends.
    Steady,
    // The same, but the particles stay where they are in the world while the box moves on, as motes around a walker.
    Surrounding,
    // All at once, when it is enabled.
    Burst,
};

class ParticleEmitter : public Listed<ParticleEmitter>, public Cloneable {
public:
    explicit ParticleEmitter(const ParticleStyle& particleStyle, Emission kind = Emission::Steady)
        : style(particleStyle), emission(kind) {}

    ParticleStyle style;
    Emission emission;

    struct Particle {
        Vec3 position;
        float size;
        float angle;
        Color color;
    };

    // One of the style's count, as it is now. One that is not alive has no size.
    Particle At(int number) const;

    // How far from the node a particle can be seen.
    float Reach() const;

private:
    void Enabled() override;

    double startTime = 0;
};

} // namespace Tolvan
