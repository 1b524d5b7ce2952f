// The light, air and viewpoint of one picture, laid out as the shaders read them (frame.glsl).
#pragma once

#include "engine/render/viewpoint.h"

#include <array>

namespace Tolvan {

struct FrameBlock {
    static constexpr std::size_t lampCount = 4;

    // From the Graphics service and the live lights.
    explicit FrameBlock(const Viewpoint& viewpoint);

    bool IsLamplit(const Sphere& sphere) const;

    // Of something that faces no way in particular.
    Vec3 AverageLight() const { return skyFill + lightColor * 0.6f; }

    Mat4 viewProjection;
    Mat4 worldToShadow{1};
    Vec3 eye;
    float time;
    Vec3 toLight = Axis::up;
    float fogDensity;
    Vec3 lightColor{0};
    float sunGlowWidth = 1;
    alignas(16) Vec3 toSun = -Axis::up;
    alignas(16) Vec3 skyFill;
    alignas(16) Vec3 groundFill;
    alignas(16) Vec3 fogColor;
    alignas(16) Vec3 zenithColor;
    alignas(16) Vec3 sunGlowColor{0};
    alignas(16) std::array<glm::vec4, lampCount> lampPlaces{};
    std::array<glm::vec4, lampCount> lampColors{};

private:
    void SetSky();
    void SetDaylight();
    void SetLamps(const Viewpoint& viewpoint);
};

} // namespace Tolvan
