// The pixels of the interface on the device. Glyphs, corners and icons are rasterised when first drawn, into one
// atlas, so that a whole screen is one batch; a large picture has a texture of its own while it is in use.
#pragma once

#include "engine/render/gl/gl.h"
#include "engine/ui/fonts.h"
#include "engine/ui/rect.h"
#include "engine/ui/sprite.h"

#include <algorithm>
#include <map>
#include <optional>
#include <unordered_map>

namespace Tolvan {

struct UiTile {
    GLuint texture = 0;
    Rect uv;
    // What it covers: for a glyph in pixels from the pen, for a sprite in fractions of the whole picture.
    Rect area;
};

// The lower left corner of a rounded rectangle, in pixels.
struct UiCorner {
    int radius = 0;
    // Only a rim of this width, inside the edge.
    int ring = 0;
    // Only a shadow of this width, outside the edge.
    int shadow = 0;

    bool IsHollow() const { return ring > 0 || shadow > 0; }

    // How far its tile reaches beyond the rectangle, and into it.
    int Outside() const { return shadow + 1; }
    int Inside() const { return std::max({radius, ring, 1}); }
};

class UiTextures {
public:
    // The world keeps textures bound to the other units.
    static constexpr int unit = 0;

    UiTextures() { Clear(); }

    UiTile Glyph(char32_t character, FontWeight weight, int pixelsPerEm, bool asOutline);
    UiTile CornerTile(UiCorner corner);
    UiTile Picture(const Sprite& sprite, int width);

    // A place in the atlas that is plain white.
    const UiTile& White() const { return white; }
    bool IsAtlas(GLuint texture) const { return texture == atlas; }

    // Then some tiles since the last Clear were empty. MakeRoom and ask again.
    bool HasOverflowed() const { return overflowed; }
    void MakeRoom(bool byGrowing);

    void Clear();
    void FreeUnused();

private:
    struct Raster {
        UiTile tile;
        std::optional<Gl::Texture> own;
        double madeAt = 0;
        double usedAt = 0;
    };

    UiTile Pack(const Bitmap& bitmap);
    Raster Rasterise(const Sprite& sprite, int width);

    Gl::Texture atlas;
    int atlasSize = 1024;
    glm::ivec2 shelf{0};
    int shelfHeight = 0;
    bool overflowed = false;

    UiTile white;
    std::unordered_map<std::uint64_t, UiTile> glyphs;
    std::unordered_map<std::uint64_t, UiTile> corners;
    std::map<std::pair<ObjectId, int>, Raster> pictures;
};

} // namespace Tolvan
