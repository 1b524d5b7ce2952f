// Where a picture is taken from, and what lies within it.
#pragma once

#include "engine/core/bounds.h"

#include <array>

namespace Tolvan {

class Camera;
class Skyline;

class Viewpoint {
public:
    static constexpr float farDistance = 4000;

    Viewpoint(const Camera& camera, glm::ivec2 pictureSize);
    // Any other projection of the same scene, such as the sun's. Detail still goes by the distance from the eye.
    Viewpoint(const Viewpoint& original, const Mat4& worldToPicture);

    Vec3 eye;
    Quat rotation;
    Mat4 viewProjection;
    // How many pixels a metre covers at a distance of one metre.
    float pixelsPerMetre;

    // What hides things from this eye, if anything does. The sides of the picture are all that Sees asks about.
    const Skyline* skyline = nullptr;

    bool IsBehindGround(Vec3 top, float radius) const;

    bool Sees(const Sphere& sphere) const {
        for (const glm::vec4& plane : sides)
            if (glm::dot(Vec3(plane), sphere.center) + plane.w < -sphere.radius) return false;
        return true;
    }

private:
    void FindSides();

    std::array<glm::vec4, 4> sides;
};

} // namespace Tolvan
