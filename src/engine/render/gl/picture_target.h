// Where the 3D picture is drawn before it goes to the window, which may be larger.
#pragma once

#include "engine/core/math.h"
#include "engine/render/gl/gl.h"

namespace Tolvan {

class PictureTarget {
public:
    // Makes it what is drawn into, with nothing in its depth.
    void Begin(glm::ivec2 pictureSize);

    // Leaves the window as what is drawn into.
    void CopyToWindow(glm::ivec2 windowSize) const;

private:
    Gl::Renderbuffer colors;
    Gl::Renderbuffer depths;
    Gl::Framebuffer framebuffer;
    glm::ivec2 size{0};
};

} // namespace Tolvan
