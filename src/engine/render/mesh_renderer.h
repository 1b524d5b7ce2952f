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
    void Enabled() override;
    void Moved() override { sphereIsKnown = false; }

    void FindSphere() const;

    MeshPtr mesh;
    mutable Sphere sphere{};
    mutable bool sphereIsKnown = false;
};

// While enabled, draws a line around the mesh renderer on its node.
class Outline : public Listed<Outline>, public Cloneable {
public:
    // 0 is gold, 1 white and 2 red.
    int color = 0;
};

} // namespace Tolvan
