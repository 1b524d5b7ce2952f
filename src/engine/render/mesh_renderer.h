// Shows a mesh at its node.
#pragma once

#include "engine/core/listed.h"
#include "engine/render/mesh.h"

namespace Tolvan {

enum class Shading {
    Lit,
    // Lit, and see-through by the alpha of its corners and its tint.
    Translucent,
    // Adds its colour, times its alpha, to what is behind it: a halo, a shaft of light.
    Glow,
    // Part of the sky: its position counts from the eye, 2 to 4 km away. A cloud is lit; a star shows as night falls.
    Star,
    Cloud,
};

// From afar it shows the mesh's simpler forms, and nothing once it would be only a speck.
class MeshRenderer : public Listed<MeshRenderer>, public Cloneable {
public:
    explicit MeshRenderer(MeshPtr shown) : mesh(std::move(shown)) {}

    // Multiplies the mesh's colours, and may be above 1.
    Color tint = Colors::white;
    Shading shading = Shading::Lit;
    // The terrain's quality values then decide its detail, and not its size.
    bool isTree = false;
    bool castsShadow = true;
    // Of the dark patch at its foot when there are no sun shadows, before scaling.
    float blobRadius = 0;
    // Below 1, its simpler forms take over nearer than its size alone would have them: for a thing whose small
    // parts matter less than its size says, such as a wall of planks.
    float detailScale = 1;

    const Mesh& Shown() const { return *mesh; }

    const Sphere& WorldSphere() const {
        if (!sphereIsKnown) FindSphere();
        return sphere;
    }

private:
    friend class MeshCells;

    void Enabled() override;
    void Disabled() override;
    void Moved() override;

    void FindSphere() const;

    MeshPtr mesh;
    mutable Sphere sphere{};
    mutable bool sphereIsKnown = false;

    // Where MeshCells has it.
    static constexpr std::size_t nowhere = ~std::size_t{0};
    std::size_t cell = nowhere;
    std::size_t placeInCell = 0;
    std::size_t placeInMoved = nowhere;
    bool isListed = false;
};

// The enabled renderers, filed by the square of ground under them, so that a picture weighs only the squares that it
// can see rather than every mesh of the island. What has moved is filed again just before the next picture.
class MeshCells {
public:
    struct Cell {
        std::vector<MeshRenderer*> members;
        // Around every member's sphere, since it was last empty.
        Bounds bounds;
        // Always weighed member by member: the sky, which moves with the eye, and what is too large or too far out.
        bool isLoose = false;
    };

    static std::span<const Cell> All();

    static void FileMoved();

private:
    friend class MeshRenderer;

    static void MarkMoved(MeshRenderer& renderer);
    static void Unfile(MeshRenderer& renderer);
    static void Forget(MeshRenderer& renderer);
};

// While enabled, draws a line around the mesh renderer on its node.
class Outline : public Listed<Outline>, public Cloneable {
public:
    // 0 is gold, 1 white and 2 red.
    int color = 0;
};

} // namespace Tolvan
