#include "engine/render/mesh_selection.h"

#include "engine/core/node.h"

#include <algorithm>

namespace Tolvan {
namespace {

// By distance over radius: where a mesh gives way to a simpler form, then to its simplest, and where it is only a
// speck.
constexpr float simplerRatio = 18;
constexpr float simplestRatio = 45;
constexpr float speckRatio = 130;

// Beyond this a tree's shadow is that of its simplest form.
constexpr float fullShadowDistance = 20;

int SimplificationsFor(float distance, float radius) {
    // A large thing is made of small ones, and it is those that its simpler forms leave out.
    const float size = std::min(radius, 6.0f);
    return (distance > simplerRatio * size) + (distance > simplestRatio * size);
}

const Mesh& Simplified(const Mesh& mesh, int times) {
    return times > 0 && mesh.Simpler() ? Simplified(*mesh.Simpler(), times - 1) : mesh;
}

// Things shrink away over the last stretch before their limit, which the eye notices less than vanishing.
float Presence(float distance, float limit, float stretch) {
    return std::min((limit - distance) / stretch, 1.0f);
}

float PresenceBefore(float limit, float distance) {
    return Presence(distance, limit, limit / 6);
}

// Each renderer in a square that the viewpoint may see, and each loose one.
template <class Visit>
void ForEachInSight(const Viewpoint& viewpoint, Visit&& visit) {
    MeshCells::FileMoved();
    for (const MeshCells::Cell& cell : MeshCells::All()) {
        if (cell.members.empty() || (!cell.isLoose && !viewpoint.Sees(cell.bounds.OuterSphere()))) continue;
        for (const MeshRenderer* renderer : cell.members) visit(*renderer);
    }
}

} // namespace

void MeshSelection::SelectVisible(const Viewpoint& viewpoint, LayerMask layers) {
    selected.clear();
    nearTrees.clear();
    const TerrainQuality quality = Terrain::Active() ? Terrain::Active()->quality : TerrainQuality{};

    ForEachInSight(viewpoint, [&](const MeshRenderer& renderer) {
        // First, since a camera of one layer, such as the held item's, would otherwise weigh every mesh in sight.
        if (!layers.Contains(renderer.GetNode().layer)) return;
        Sphere sphere = renderer.WorldSphere();
        const bool isInSky = renderer.shading == Shading::Star || renderer.shading == Shading::Cloud;
        if (isInSky) sphere.center += viewpoint.eye;
        if (!viewpoint.Sees(sphere)) return;

        const float distance = glm::distance(sphere.center, viewpoint.eye);
        const float presence = isInSky           ? 1
                               : renderer.isTree ? Presence(distance, quality.treeDistance, quality.treeCrossFadeLength)
                                                 : PresenceBefore(sphere.radius * speckRatio, distance);
        if (!(presence > 0)) return;
        if (viewpoint.IsBehindGround(sphere.center + Axis::up * sphere.radius, sphere.radius)) return;

        const bool isNearTree = renderer.isTree && distance < quality.treeBillboardDistance;
        if (isNearTree) nearTrees.push_back(selected.size());
        Add(renderer, distance,
            renderer.isTree ? 2 - isNearTree : SimplificationsFor(distance, sphere.radius * renderer.detailScale),
            presence);
    });
    DetailNearestTrees(quality.treeMaximumFullLodCount);
}

void MeshSelection::SelectShadowCasters(const Viewpoint& sun, LayerMask layers, float range) {
    selected.clear();
    ForEachInSight(sun, [&](const MeshRenderer& renderer) {
        if (!layers.Contains(renderer.GetNode().layer)) return;
        const Sphere& sphere = renderer.WorldSphere();
        if (!sun.Sees(sphere) || !renderer.castsShadow || renderer.shading != Shading::Lit) return;
        const float distance = glm::distance(sphere.center, sun.eye);
        const float presence = PresenceBefore(std::min(range + sphere.radius, sphere.radius * speckRatio), distance);
        if (!(presence > 0)) return;
        // A shadow lies on the ground, foreshortened and soft at its edge, where a simpler form's passes for it.
        Add(renderer, distance,
            renderer.isTree ? 1 + (distance > fullShadowDistance)
                            : SimplificationsFor(distance, sphere.radius * renderer.detailScale) + 1,
            1);
    });
}

void MeshSelection::AddDetails(const Viewpoint& viewpoint, const Terrain& terrain) {
    const TerrainData& data = terrain.Data();
    const float range = terrain.quality.detailObjectDistance;
    const auto patchAt = [&](float offset) {
        const auto last = static_cast<float>(data.PatchesPerSide() - 1);
        return glm::ivec2(glm::clamp((OnMap(viewpoint.eye) + offset) / TerrainData::patchSize, 0.0f, last));
    };
    const glm::ivec2 first = patchAt(-range);
    const glm::ivec2 last = patchAt(range);

    for (int z = first.y; z <= last.y; ++z)
        for (int x = first.x; x <= last.x; ++x)
            for (const TerrainDetail& detail : data.DetailsIn({x, z})) {
                if (!viewpoint.Sees({detail.position, 2})) continue;
                const Mesh& mesh = data.MeshOf(detail);
                const float radius = mesh.LocalBounds().Radius() * detail.scale;
                const float distance = glm::distance(detail.position, viewpoint.eye);
                const float presence = PresenceBefore(std::min(range, radius * speckRatio * range / 100), distance);
                if (!(presence > 0)) continue;
                const Transform pose{detail.position, glm::angleAxis(glm::radians(detail.heading), Axis::up),
                                     Vec3{detail.scale * presence}};
                selected.push_back({&Simplified(mesh, SimplificationsFor(distance, radius)),
                                    pose,
                                    detail.tint.Unpacked(),
                                    {detail.position, radius},
                                    distance,
                                    nullptr});
            }
}

void MeshSelection::Add(const MeshRenderer& renderer, float distance, int simplifications, float presence) {
    Transform pose = renderer.GetNode().World();
    pose.scale *= presence;
    selected.push_back({&Simplified(renderer.Shown(), simplifications), pose, renderer.tint, renderer.WorldSphere(),
                        distance, &renderer});
}

void MeshSelection::DetailNearestTrees(int count) {
    const auto end = nearTrees.begin() + std::min<std::ptrdiff_t>(count, std::ssize(nearTrees));
    std::ranges::nth_element(nearTrees, end, {}, [this](std::size_t index) { return selected[index].distance; });
    for (const std::size_t index : std::span(nearTrees.begin(), end))
        selected[index].mesh = &selected[index].renderer->Shown();
}

} // namespace Tolvan
