// Draws the small soft things that are made anew for each picture: particles, and the blobs that stand in for shadows.
#pragma once

#include "engine/render/gl/frame_block.h"
#include "engine/render/gl/pass.h"
#include "engine/render/mesh_selection.h"

namespace Tolvan {

class SpeckPainter {
public:
    explicit SpeckPainter(const std::filesystem::path& shaders);

    // Each gives the number of triangles. With no ground, blobs lie level.
    std::size_t DrawBlobs(std::span<const SelectedMesh> meshes, const HeightField* ground, Vec3 eye);
    std::size_t DrawParticles(const Viewpoint& viewpoint, LayerMask layers, const FrameBlock& frame);

    // Draws nothing that shows.
    void Rehearse();

private:
    struct Vertex {
        Vec3 position;
        PackedColor color;
        Vec2 rim;
    };

    std::size_t Flush();

    Pass pass;
    std::vector<Vertex> vertices;
    Gl::Buffer buffer;
    Gl::VertexArray layout;
};

} // namespace Tolvan
