// Draws the interface over whatever the window holds, at the screen's own size.
#pragma once

#include "engine/render/gl/program.h"
#include "engine/render/gl/ui_mesh.h"

namespace Tolvan {

class UiPainter {
public:
    explicit UiPainter(const std::filesystem::path& shadersFolder);

    void Draw();

private:
    void FollowCanvasScale();
    void Submit(std::span<const UiMesh::Vertex> vertices, std::span<const UiMesh::Batch> batches) const;

    Gl::Program plain;
    Gl::Program textured;
    Gl::VertexArray vertexArray;
    Gl::Buffer buffer;
    UiTextures textures;
    UiMesh mesh{textures};

    float rasterScale = 0;
    float canvasScale = 0;
    double resizedAt = 0;
};

} // namespace Tolvan
