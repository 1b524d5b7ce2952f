/*
 * Turns a camera into a projection and the four side planes that Sees tests spheres against;
 * FindSides must run again whenever viewProjection changes.
 */
#include "engine/render/viewpoint.h"

#include "engine/core/node.h"
#include "engine/render/camera.h"
#include "engine/render/skyline.h"

#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace Tolvan {

Viewpoint::Viewpoint(const Camera& camera, glm::ivec2 pictureSize)
    : eye(camera.GetNode().Position()), rotation(camera.GetNode().Rotation()) {
    const Vec2 size(pictureSize);
    const Mat4 projection =
        glm::perspective(glm::radians(camera.fieldOfView), size.x / size.y, camera.nearDistance, farDistance);
    viewProjection = projection * glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -eye);
    // With a field of view of 90 degrees and a height of 1080 pixels, this is 540.
    pixelsPerMetre = projection[1][1] * size.y / 2;
    FindSides();
}

Viewpoint::Viewpoint(const Viewpoint& original, const Mat4& worldToPicture) : Viewpoint(original) {
    viewProjection = worldToPicture;
    // The skyline holds for the eye's view only; what it hides may still matter to another
    // projection.
    skyline = nullptr;
    FindSides();
}

bool Viewpoint::IsBehindGround(Vec3 top, float radius) const {
    return skyline && skyline->Hides(top, radius);
}

void Viewpoint::FindSides() {
    const glm::vec4 across = glm::row(viewProjection, 0);
    const glm::vec4 up = glm::row(viewProjection, 1);
    const glm::vec4 depth = glm::row(viewProjection, 3);
    sides = {depth + across, depth - across, depth + up, depth - up};
    // At unit length, Sees gets distances it can compare with a radius.
    for (glm::vec4& plane : sides) plane /= glm::length(Vec3(plane));
}

} // namespace Tolvan
