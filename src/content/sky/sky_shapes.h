// What hangs in the sky, each as it lies from the eye.
#pragma once

#include "engine/render/mesh.h"

namespace Tolvan {

std::vector<MeshPtr> CloudMeshes();
// Straight ahead.
MeshPtr MoonMesh();
// All around.
MeshPtr StarsMesh();

} // namespace Tolvan
