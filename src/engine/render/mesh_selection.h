// Chooses the meshes of one picture, and the form of each. Triangles are what a picture costs, so this is what keeps a
// forest within a frame.
#pragma once

#include "engine/core/layer_mask.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/terrain.h"
#include "engine/render/viewpoint.h"

namespace Tolvan {

struct SelectedMesh {
    const Mesh* mesh;
    Transform pose;
    Color tint;
    Sphere sphere;
    float distance;
    // None for a detail of the terrain.
    const MeshRenderer* renderer;
};

class MeshSelection {
public:
    // Each replaces what was selected before.
    void SelectVisible(const Viewpoint& viewpoint, LayerMask layers);
    void SelectShadowCasters(const Viewpoint& sun, LayerMask layers, float range);

    void AddDetails(const Viewpoint& viewpoint, const Terrain& terrain);

    std::span<const SelectedMesh> Selected() const { return selected; }

private:
    void Add(const MeshRenderer& renderer, float distance, int simplifications, float presence);
    void DetailNearestTrees(int count);

    std::vector<SelectedMesh> selected;
    std::vector<std::size_t> nearTrees;
};

} // namespace Tolvan
