// What the sun sees of the stretch of the world ahead of the eye.
#pragma once

#include "engine/render/gl/gl.h"
#include "engine/render/viewpoint.h"

namespace Tolvan {

class ShadowMap {
public:
    // Nothing farther from the eye casts a shadow, in metres.
    static constexpr float casterRange = 95;

    ShadowMap();

    // Clears it, makes it what is drawn into, and gives the sun's view.
    Viewpoint Begin(const Viewpoint& viewpoint, Vec3 toLight);

    // Lets the shaders read it, with this matrix.
    Mat4 End() const;

    bool Covers(const Sphere& sphere) const;

private:
    Gl::Texture depths;
    Gl::Framebuffer framebuffer;
    Vec3 center{0};
    Mat4 worldToPicture{1};
};

} // namespace Tolvan
