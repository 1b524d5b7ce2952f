// The ground of an open world, with the tufts and pebbles on it. It lies at the world's origin, wherever its node is.
#pragma once

#include "engine/core/height_field.h"
#include "engine/core/listed.h"
#include "engine/render/mesh.h"

namespace Tolvan {

// Something small that stands on the ground, is seen only from nearby, and is not touched.
struct TerrainDetail {
    Vec3 position;
    // In degrees.
    float heading = 0;
    float scale = 1;
    PackedColor tint;
    // In the terrain's detailMeshes.
    std::uint16_t mesh = 0;
};

class TerrainData final : public Object {
public:
    // The field's cells are a power of two, at least 16. There is a colour for each of its points; the renderer varies
    // them a little from face to face. Needs the Graphics service, which has it uploaded before the next picture.
    TerrainData(std::shared_ptr<const HeightField> heightField, std::vector<PackedColor> pointColors,
                std::vector<MeshPtr> meshes, std::span<const TerrainDetail> scattered);

    // The details are kept by square patches of this many metres.
    static constexpr float patchSize = 16;

    const HeightField& Field() const { return *field; }
    std::span<const PackedColor> PointColors() const { return colors; }

    int PatchesPerSide() const { return static_cast<int>(std::ceil(field->Size() / patchSize)); }
    std::span<const TerrainDetail> DetailsIn(glm::ivec2 patch) const;
    const Mesh& MeshOf(const TerrainDetail& detail) const { return *detailMeshes[detail.mesh]; }

private:
    std::size_t PatchIndex(glm::ivec2 patch) const;

    std::shared_ptr<const HeightField> field;
    std::vector<PackedColor> colors;
    std::vector<MeshPtr> detailMeshes;
    std::vector<TerrainDetail> details;
    // Where each patch begins in `details`, and where the last ends.
    std::vector<std::uint32_t> patchStarts;
};

// Distances are in metres.
struct TerrainQuality {
    // No tree is drawn beyond this.
    float treeDistance = 800;
    // Beyond this a tree is its simplest form.
    float treeBillboardDistance = 100;
    // Over this much of the way to treeDistance, trees shrink out of sight.
    float treeCrossFadeLength = 40;
    // Only the nearest trees in view are drawn in full.
    int treeMaximumFullLodCount = 30;
    float detailObjectDistance = 75;
    // How far the drawn ground may lie from the true one, in pixels.
    float heightmapPixelError = 5;
    // How many of the finest levels of the ground are kept for where the player stands.
    int heightmapMaximumLod = 0;
    // Beyond this the ground is drawn at its coarsest.
    float basemapDistance = 800;
};

class Terrain : public Listed<Terrain> {
public:
    explicit Terrain(std::shared_ptr<const TerrainData> terrainData) : data(std::move(terrainData)) {}

    TerrainQuality quality;

    const TerrainData& Data() const { return *data; }

    // There is at most one.
    static Terrain* Active() { return All().empty() ? nullptr : All().front(); }

private:
    std::shared_ptr<const TerrainData> data;
};

} // namespace Tolvan
