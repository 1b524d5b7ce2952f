#include "engine/render/mesh_renderer.h"

#include "engine/core/node.h"

namespace Tolvan {

void MeshRenderer::Enabled() {
    Listed::Enabled();
    // A clone has the original's.
    sphereIsKnown = false;
}

void MeshRenderer::FindSphere() const {
    const Transform& world = GetNode().World();
    const Bounds& bounds = mesh->LocalBounds();
    sphere = {world.ToOuter(bounds.Center()), glm::length(bounds.Size() * world.scale) / 2};
    sphereIsKnown = true;
}

} // namespace Tolvan
