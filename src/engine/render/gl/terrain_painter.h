// Draws the ground: one grid, once for each tile, over textures of the terrain's heights and colours.
#pragma once

#include "engine/render/gl/pass.h"
#include "engine/render/terrain_tiles.h"

#include <functional>

namespace Tolvan {

class TerrainPainter {
public:
    explicit TerrainPainter(const std::filesystem::path& shaders);

    // Copies the terrains that are new, and frees those that are gone.
    void Upload();

    // Leaves the terrain's heights where the water looks for them. Gives the number of triangles.
    std::size_t Draw(const Terrain& terrain, const Viewpoint& viewpoint,
                     const std::function<std::size_t(const Sphere&)>& passFor);

private:
    struct DeviceTerrain {
        explicit DeviceTerrain(const TerrainData& data);

        Ref<const TerrainData> source;
        TerrainTiles tiles;
        Gl::Texture heights;
        // Less exact, but a device can blend between them.
        Gl::Texture smoothHeights;
        Gl::Texture colors;
    };

    struct Instance {
        Vec3 originAndStride;
        glm::vec4 neighbourStrides;
    };

    std::array<Pass, 4> passes;
    std::array<std::vector<Instance>, 4> instancesByPass;
    std::vector<DeviceTerrain> terrains;
    Gl::Buffer gridVertices;
    Gl::Buffer gridIndices;
    Gl::Buffer instanceBuffer;
    Gl::VertexArray layout;
};

} // namespace Tolvan
