/*
 * Draws a terrain as many instances of one flat grid, whose heights and colours come from
 * textures. The grid is built once, while each terrain has its own set of textures, made and
 * dropped by Upload. Draw selects tiles for the viewpoint, sorts them by pass, and makes one
 * instanced call for each pass that got some. Upload must have seen a terrain before it is drawn,
 * because Draw looks up its entry and uses it at once.
 */
#include "engine/render/gl/terrain_painter.h"

#include "engine/render/graphics.h"

#include <algorithm>

namespace Tolvan {
namespace {

constexpr int tileCells = TerrainTiles::tileCells;
constexpr std::size_t tileTriangles = std::size_t{2} * tileCells * tileCells;

// The corners are two steps from the point, in xy and in zw, to the other two corners of the
// triangle that this vertex lights.
struct GridVertex {
    Vec2 point;
    glm::vec4 slopeCorners{0, 1, 1, 0};
};

struct Grid {
    std::vector<GridVertex> vertices;
    std::vector<std::uint16_t> indices;
};

// A triangle is lit by its last vertex, so each point is there twice: for the cell to its north-east, and for the one
// to its south-west.
Grid MakeGrid() {
    using Point = glm::ivec2;
    // Both copies of a point are neighbours, and rows follow one another: with 5 points to a row,
    // point {1, 2} has 22 and 23. The index has 16 bits, so a tile may have at most 180 cells to a
    // side.
    const auto indexOf = [](Point point, int copy) {
        return static_cast<std::uint16_t>(2 * (point.y * (tileCells + 1) + point.x) + copy);
    };
    Grid grid;
    for (int z = 0; z <= tileCells; ++z)
        for (int x = 0; x <= tileCells; ++x) {
            // Until a triangle claims it, any two corners within the tile will do.
            const Vec2 inwards{x < tileCells ? 1 : -1, z < tileCells ? 1 : -1};
            grid.vertices.insert(grid.vertices.end(), 2, {{x, z}, {0, inwards.y, inwards.x, 0}});
        }

    // The lit vertex has to be the last of the three. The other two give only their positions, so
    // copy 0 serves for both.
    const auto add = [&](Point last, int copy, Point toFirst, Point toSecond) {
        grid.vertices[indexOf(last, copy)].slopeCorners = {toFirst, toSecond};
        grid.indices.insert(grid.indices.end(),
                            {indexOf(last + toFirst, 0), indexOf(last + toSecond, 0), indexOf(last, copy)});
    };
    for (int z = 0; z < tileCells; ++z)
        for (int x = 0; x < tileCells; ++x) {
            // With a cut of 1 the cell is split from its origin to the far corner, with 0 along
            // the other diagonal. Both triangles wind the same way in either case, which culling
            // depends on. The cell is counted within the tile, so one pattern serves all tiles.
            const int cut = HeightField::IsCutFromItsOrigin(x, z);
            add({x, z}, 0, {0, 1}, {1, cut});
            add({x + 1, z + 1}, 1, {0, -1}, {-1, -cut});
        }
    return grid;
}

void FillTexture(const Gl::Texture& texture, GLint storage, GLint filter, int points, GLenum format, GLenum type,
                 const void* values) {
    // The texels passed here are all four bytes wide, so rows of any length fit GL's default
    // alignment.
    BindTexture(TextureUnit::heights, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, storage, points, points, 0, format, type, values);
    Gl::SetSampling(filter, filter, GL_CLAMP_TO_EDGE);
}

} // namespace

TerrainPainter::DeviceTerrain::DeviceTerrain(const TerrainData& data) : source(data), tiles(data.Field()) {
    // Heights belong to the corners of cells, so 256 cells need 257 points to a side.
    const int points = data.Field().Cells() + 1;
    FillTexture(heights, GL_R32F, GL_NEAREST, points, GL_RED, GL_FLOAT, data.Field().Heights().data());
    FillTexture(smoothHeights, GL_R16F, GL_LINEAR, points, GL_RED, GL_FLOAT, data.Field().Heights().data());
    FillTexture(colors, GL_RGBA8, GL_NEAREST, points, GL_RGBA, GL_UNSIGNED_BYTE, data.PointColors().data());
}

TerrainPainter::TerrainPainter(const std::filesystem::path& shaders) : passes(SurfacePasses(shaders / "terrain.glsl")) {
    const Grid grid = MakeGrid();
    // The vertex array remembers the index buffer, so it must be bound before the indices are
    // filled.
    glBindVertexArray(layout);
    Gl::Fill<std::uint16_t>(GL_ELEMENT_ARRAY_BUFFER, gridIndices, grid.indices, GL_STATIC_DRAW);
    Gl::Fill<GridVertex>(GL_ARRAY_BUFFER, gridVertices, grid.vertices, GL_STATIC_DRAW);
    Gl::Attribute(0, 2, GL_FLOAT, sizeof(GridVertex), offsetof(GridVertex, point));
    Gl::Attribute(1, 4, GL_FLOAT, sizeof(GridVertex), offsetof(GridVertex, slopeCorners));
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    Gl::Attribute(2, 3, GL_FLOAT, sizeof(Instance), offsetof(Instance, originAndStride));
    Gl::Attribute(3, 4, GL_FLOAT, sizeof(Instance), offsetof(Instance, neighbourStrides));
    // These two advance once for each tile, not for each vertex.
    for (const GLuint attribute : {2, 3}) glVertexAttribDivisor(attribute, 1);
}

void TerrainPainter::Upload() {
    std::erase_if(terrains, [](const DeviceTerrain& terrain) { return !terrain.source; });
    // Adding or erasing may move the entries, so no reference to one should be kept across this
    // call.
    Graphics::Instance().newTerrains.TakeEach([this](const TerrainData& data) { terrains.emplace_back(data); });
}

std::size_t TerrainPainter::Draw(const Terrain& terrain, const Viewpoint& viewpoint,
                                 const std::function<std::size_t(const Sphere&)>& passFor) {
    // Found by its data, so terrains that share their data also share these textures.
    DeviceTerrain& device = *std::ranges::find(terrains, Ref(terrain.Data()), &DeviceTerrain::source);
    BindTexture(TextureUnit::heights, device.heights);
    BindTexture(TextureUnit::groundHeights, device.smoothHeights);
    BindTexture(TextureUnit::colors, device.colors);

    const std::span tiles = device.tiles.Select(viewpoint, terrain.quality);
    // The answer of passFor is used as an index and must be below 4.
    for (const TerrainTiles::Tile& tile : tiles)
        instancesByPass[passFor(tile.bounds.OuterSphere())].push_back(
            {{tile.origin, tile.stride}, tile.neighbourStrides});

    glBindVertexArray(layout);
    for (std::size_t i = 0; i < passes.size(); ++i) {
        std::vector<Instance>& instances = instancesByPass[i];
        if (instances.empty()) continue;
        passes[i].Begin();
        glEnable(GL_CULL_FACE);
        glUniform1f(passes[i].Uniform("cellSize"), terrain.Data().Field().CellSize());
        // One buffer serves all passes in turn. GL lets a draw already issued keep the contents it
        // was given.
        Gl::Fill<Instance>(GL_ARRAY_BUFFER, instanceBuffer, instances, GL_STREAM_DRAW);
        glDrawElementsInstanced(GL_TRIANGLES, 3 * tileTriangles, GL_UNSIGNED_SHORT, nullptr,
                                static_cast<GLsizei>(instances.size()));
        // Keeps the memory for the next picture. Tiles left here would be drawn again then.
        instances.clear();
    }
    return tiles.size() * tileTriangles;
}

} // namespace Tolvan
