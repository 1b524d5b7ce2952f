// The triangles of one picture of the interface, in as few batches as their order allows.
#pragma once

#include "engine/render/gl/ui_polygon.h"
#include "engine/render/gl/ui_textures.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

#include <array>

namespace Tolvan {

class UiMesh {
public:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        PackedColor color;
    };

    struct Batch {
        // None for plain colour.
        GLuint texture;
        Rect clip;
        std::size_t first;
        std::size_t count;
    };

    explicit UiMesh(UiTextures& source) : textures(source) {}

    // Everything is rasterised for that many pixels to the unit, and stretched if it is drawn at another scale.
    void Build(std::span<const Element* const> elements, float rasterScale);

    std::span<const Vertex> Vertices() const { return vertices; }
    std::span<const Batch> Batches() const { return batches; }

private:
    struct Gradient {
        Color bottom;
        Color top;
    };

    using Cuts = std::array<UiCut, 2>;

    void Add(const Element& element);
    void AddImage(const Image& image);
    void AddShape(const Image& image, const Rect& area);
    void AddSprite(const Image& image, const Rect& area);
    void AddRounded(const Rect& area, UiCorner corner, Gradient colors);
    void AddLabel(const Label& label);
    void AddGlyphs(const Label& label, bool asOutline);
    void AddQuad(GLuint texture, const Rect& area, const Rect& uv, Gradient colors, const Cuts& trims = {});
    void Join(GLuint texture, const Rect& area);

    Color Toned(Color color) const;
    Rect Snapped(const Rect& area) const;

    UiTextures& textures;
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
    float scale = 1;

    // Of the element in hand. Its plane is measured in the pixels of the rasters.
    Element::Placed placed;
    bool isOnPixels = false;
    Cuts cuts;
};

} // namespace Tolvan
