/*
 * Turns a list of faces into the vertices and 16-bit indices of a mesh, and queues the mesh for
 * upload. The Welder merges equal corners, then gives each triangle one vertex that holds its
 * normal. Finish may run only after the last Add, because it fills the normals nobody claimed.
 */
#include "engine/render/mesh.h"

#include "engine/render/graphics.h"

#include <algorithm>
#include <bit>
#include <map>

namespace Tolvan {
namespace {

// A face adds at most three vertices, so 20,000 faces make at most 60,000, which a 16-bit index
// can still count.
constexpr std::size_t mostFaces = 20'000;

// Shares vertices between triangles. Each triangle needs one of its own to carry its normal, and no more.
class Welder {
public:
    Welder(std::vector<Mesh::Vertex>& vertexList, std::vector<std::uint16_t>& indexList)
        : vertices(vertexList), indices(indexList) {}

    void Add(const Face& face) {
        const auto& [a, b, c] = face.corners;
        const Vec3 across = glm::cross(b.position - a.position, c.position - a.position);
        // A triangle without area has no direction to normalise, so it is dropped.
        if (glm::dot(across, across) == 0) return;
        const Vec3 facing = glm::normalize(face.litAs.value_or(across));
        const glm::i8vec4 normal{glm::round(facing * 127.0f), face.twoSided && !face.litAs ? 127 : 0};

        std::array triangle{IndexOf(a), IndexOf(b), IndexOf(c)};
        // Looks for a corner whose normal is free or already the same. It is rotated into last
        // place, which keeps the winding: 4, 5, 6 with carrier 5 becomes 6, 4, 5. If there is
        // none, the last corner is duplicated.
        const auto carrier = std::ranges::find_if(triangle, [&](std::uint16_t index) {
            return vertices[index].normal == unclaimed || vertices[index].normal == normal;
        });
        if (carrier != triangle.end())
            std::ranges::rotate(triangle, carrier + 1);
        else
            triangle.back() = Append(Mesh::Vertex(vertices[triangle.back()]));
        vertices[triangle.back()].normal = normal;
        indices.insert(indices.end(), triangle.begin(), triangle.end());
    }

    // Even a normal that no triangle uses goes through the shader, and must not be zero there.
    void Finish() {
        for (Mesh::Vertex& vertex : vertices)
            if (vertex.normal == unclaimed) vertex.normal.y = 127;
    }

private:
    using Bits = std::array<std::uint32_t, sizeof(Mesh::Vertex) / 4>;

    static constexpr glm::i8vec4 unclaimed{0};

    std::uint16_t IndexOf(const Corner& corner) {
        // The key holds the unclaimed normal, so a corner is still found after its vertex has been
        // given one.
        const Mesh::Vertex vertex{corner.position, corner.color, unclaimed,
                                  PackedColor({corner.sway, corner.glow, 0, 0}).channels};
        const auto [entry, isNew] = known.try_emplace(std::bit_cast<Bits>(vertex));
        if (isNew) entry->second = Append(vertex);
        return entry->second;
    }

    std::uint16_t Append(const Mesh::Vertex& vertex) {
        vertices.push_back(vertex);
        return static_cast<std::uint16_t>(vertices.size() - 1);
    }

    std::vector<Mesh::Vertex>& vertices;
    std::vector<std::uint16_t>& indices;
    std::map<Bits, std::uint16_t> known;
};

} // namespace

Mesh::Mesh(std::span<const Face> faces, MeshPtr simplerMesh) : simpler(std::move(simplerMesh)) {
    Require(!faces.empty() && faces.size() <= mostFaces, "a mesh has no faces, or too many");
    Welder welder(vertices, indices);
    // One-sided faces go first, so that oneSidedIndexCount splits the indices into two unbroken
    // runs.
    for (const Face& face : faces)
        if (!face.twoSided) welder.Add(face);
    oneSidedIndexCount = indices.size();
    for (const Face& face : faces)
        if (face.twoSided) welder.Add(face);
    welder.Finish();

    for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
    Graphics::Instance().newMeshes.Add(*this);
}

} // namespace Tolvan
