// Draws what the cameras see, in order: shadows, what is near, the ground, the sky, what is far, water, all that is
// see-through, and then whatever is held over the world.
#pragma once

#include "engine/render/gl/mesh_painter.h"
#include "engine/render/gl/picture_target.h"
#include "engine/render/gl/shadow_map.h"
#include "engine/render/gl/speck_painter.h"
#include "engine/render/gl/terrain_painter.h"
#include "engine/render/gl/water_painter.h"
#include "engine/render/skyline.h"

namespace Tolvan {

class Camera;

class WorldPainter {
public:
    explicit WorldPainter(const std::filesystem::path& shaders);

    bool canSmoothEdges = true;

    // Fills the window, with black if there is no camera.
    void Draw();

    std::size_t TriangleCount() const { return triangles; }

private:
    void DrawWorld(const Camera& camera);
    void DrawOverlay(const Camera& camera);
    Mat4 DrawShadows(const Viewpoint& viewpoint, LayerMask layers, FrameBlock frame);
    // A driver finishes a shader only when something is first drawn with it, which must not be in the middle of play.
    void Rehearse(const Terrain& terrain, const Viewpoint& viewpoint);
    void BeginPicture();
    void DrawSky() const;
    void SubmitSelection(const FrameBlock& frame, bool shadows);
    void QueueOutlined(const SelectedMesh& mesh, const Outline& outline);
    void Share(const FrameBlock& frame) const;

    std::array<Pass, 4> litPasses;
    Pass translucentPass;
    Pass glowPass;
    Pass starPass;
    Pass cloudPass;
    Pass outlinePass;
    Pass depthPass;
    Pass skyPass;

    Skyline skyline;
    MeshSelection selection;
    MeshPainter meshes;
    TerrainPainter ground;
    WaterPainter water;
    SpeckPainter specks;
    MeshPtr standIn;
    ShadowMap shadowMap;
    PictureTarget target;
    Gl::Buffer frameBuffer;
    Gl::VertexArray noVertices;
    std::optional<int> rehearsedQuality;
    std::size_t triangles = 0;
};

} // namespace Tolvan
