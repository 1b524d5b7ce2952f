/*
 * Sorts the scattered details by patch once, on construction, so that DetailsIn can hand out a
 * patch's share as a slice without searching.
 */
#include "engine/render/terrain.h"

#include "engine/render/graphics.h"

#include <numeric>

namespace Tolvan {

TerrainData::TerrainData(std::shared_ptr<const HeightField> heightField, std::vector<PackedColor> pointColors,
                         std::vector<MeshPtr> meshes, std::span<const TerrainDetail> scattered)
    : field(std::move(heightField)), colors(std::move(pointColors)), detailMeshes(std::move(meshes)) {
    Require(colors.size() == field->Heights().size(), "a terrain needs a colour for each point");

    // Details beyond the field's edge go to the nearest patch.
    const auto patchOf = [this](const TerrainDetail& detail) {
        return PatchIndex(glm::clamp(glm::ivec2(OnMap(detail.position) / patchSize), 0, PatchesPerSide() - 1));
    };
    patchStarts.resize(PatchIndex({0, PatchesPerSide()}) + 1);
    for (const TerrainDetail& detail : scattered) ++patchStarts[patchOf(detail)];
    // A counting sort: the sums give each patch's end, and the loop below steps each back to its
    // start. Counts of 2, 0, 3 and the spare 0 become 2, 2, 5, 5, then 0, 2, 2, 5.
    std::partial_sum(patchStarts.begin(), patchStarts.end(), patchStarts.begin());
    details.resize(scattered.size());
    for (const TerrainDetail& detail : scattered) details[--patchStarts[patchOf(detail)]] = detail;

    Graphics::Instance().newTerrains.Add(*this);
}

std::span<const TerrainDetail> TerrainData::DetailsIn(glm::ivec2 patch) const {
    const std::size_t index = PatchIndex(patch);
    return std::span(details).subspan(patchStarts[index], patchStarts[index + 1] - patchStarts[index]);
}

std::size_t TerrainData::PatchIndex(glm::ivec2 patch) const {
    return static_cast<std::size_t>(patch.y) * PatchesPerSide() + patch.x;
}

} // namespace Tolvan
