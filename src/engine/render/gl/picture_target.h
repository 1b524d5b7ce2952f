// Where the 3D picture is drawn: into the window if it can be, and else into a surface that is copied there.
#pragma once

#include "engine/core/math.h"
#include "engine/render/gl/gl.h"

#include <optional>

namespace Tolvan {

class PictureTarget {
public:
    // Makes it what is drawn into, with nothing in its depths.
    void Begin(glm::ivec2 pictureSize, glm::ivec2 newWindowSize, bool smoothEdges);

    // Leaves the window as what is drawn into.
    void CopyToWindow() const;

private:
    struct Surface {
        Surface(glm::ivec2 size, int samples, bool hasDepths);

        Gl::Renderbuffer colors;
        Gl::Renderbuffer depths;
        Gl::Framebuffer framebuffer;
    };

    glm::ivec2 size{0};
    glm::ivec2 windowSize{0};
    std::optional<Surface> plain;
    // Several samples a pixel, which have to be averaged into the plain one before they can be stretched.
    std::optional<Surface> sampled;
};

} // namespace Tolvan
