// Draws the sheets of water over the terrain whose heights the terrain painter has bound.
#pragma once

#include "engine/core/height_field.h"
#include "engine/render/gl/pass.h"
#include "engine/render/viewpoint.h"

namespace Tolvan {

class WaterSurface;

class WaterPainter {
public:
    explicit WaterPainter(const std::filesystem::path& shaders);

    void Draw(const HeightField& ground, const Viewpoint& viewpoint) const;

private:
    void Draw(const WaterSurface& water, const HeightField& ground) const;

    // By WaterDetail.
    std::array<Pass, 3> passes;
    Gl::Texture ripples;
    Gl::Buffer gridVertices;
    Gl::VertexArray layout;
    GLsizei gridVertexCount = 0;
};

} // namespace Tolvan
