// A shape to draw: flat-shaded triangles with colours at their corners. It never changes, and is shared.
#pragma once

#include "engine/core/bounds.h"
#include "engine/core/color.h"
#include "engine/core/object.h"

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Tolvan {

struct Corner {
    Vec3 position;
    Color color = Colors::white;
    // How far the wind moves it, in metres, up to 1.
    float sway = 0;
    // At 1 it shows its own colour whatever the light.
    float glow = 0;
};

// Its front is the side that cross(b - a, c - a) points to, from where the corners run clockwise.
struct Face {
    std::array<Corner, 3> corners;
    // A leaf or a sail: seen from behind too, and lit through.
    bool twoSided = false;
    // To be lit as if it faced another way, as grass is lit like the ground that it grows from.
    std::optional<Vec3> litAs;
};

class Mesh;
using MeshPtr = std::shared_ptr<const Mesh>;

class Mesh final : public Object {
public:
    // A triangle takes its normal from its last vertex.
    struct Vertex {
        Vec3 position;
        PackedColor color;
        glm::i8vec4 normal;
        glm::u8vec4 swayAndGlow;
    };

    // `simplerMesh` stands in for it from afar, and may have a simpler one of its own for the far distance.
    explicit Mesh(std::span<const Face> faces, MeshPtr simplerMesh = {});

    std::span<const Vertex> Vertices() const { return vertices; }
    // The one-sided triangles come first.
    std::span<const std::uint16_t> Indices() const { return indices; }
    std::size_t OneSidedIndexCount() const { return oneSidedIndexCount; }
    std::size_t TriangleCount() const { return indices.size() / 3; }

    const Bounds& LocalBounds() const { return bounds; }
    const Mesh* Simpler() const { return simpler.get(); }

private:
    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;
    std::size_t oneSidedIndexCount = 0;
    Bounds bounds;
    MeshPtr simpler;
};

// At most 20,000 faces. Needs the Graphics service, which has it uploaded before the next picture.
inline MeshPtr MakeMesh(std::span<const Face> faces, MeshPtr simpler = {}) {
    return std::make_shared<const Mesh>(faces, std::move(simpler));
}

} // namespace Tolvan
