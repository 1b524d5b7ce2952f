/*
 * Text is measured and drawn here through SDL_ttf. Each request picks a face by character and
 * weight, falling back to the Chinese one. Advances are cached per character and weight, while
 * glyphs are rasterised anew on each call. Both uses share one font handle per face, so each sets
 * the size that it needs first.
 */
#include "engine/ui/fonts.h"

#include "engine/core/failure.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <unordered_map>

namespace Tolvan {
namespace {

// Large, because the library reports advances in whole pixels: 556 of 1000 becomes 0.556 em.
constexpr int measuringSize = 1000;
// At which a point is a pixel.
constexpr unsigned plainDpi = 72;

struct FontLibrary {
    FontLibrary() {
        if (TTF_Init() != 0) throw StartupError(fmt::format("cannot use fonts ({})", TTF_GetError()));
    }
    FontLibrary(const FontLibrary&) = delete;
    ~FontLibrary() { TTF_Quit(); }
};

class Face {
public:
    explicit Face(const char* file) : font(TTF_OpenFont(file, measuringSize), TTF_CloseFont) {
        if (!font) throw StartupError(fmt::format("the font {} is not installed", file));
        TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    }

    bool Has(char32_t character) const { return TTF_GlyphIsProvided32(font.get(), character) != 0; }

    float Advance(char32_t character) {
        Resize(measuringSize, 1);
        int advance = 0;
        TTF_GlyphMetrics32(font.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
        return static_cast<float>(advance) / measuringSize;
    }

    // The bitmap is stretched across only, so its width and the x of its offset count oversampled
    // pixels.
    GlyphBitmap Rasterise(char32_t character, int pixelsPerEm) {
        Resize(pixelsPerEm, Fonts::oversampling);
        int left = 0;
        int top = 0;
        TTF_GlyphMetrics32(font.get(), character, &left, nullptr, nullptr, &top, nullptr);
        GlyphBitmap glyph{Bitmap::Take(TTF_RenderGlyph32_Blended(font.get(), character, {255, 255, 255, 255}))};
        // The library draws a whole line, which it enlarges for a glyph that reaches beyond it.
        glyph.offset = {std::min(left, 0), std::max(top, TTF_FontAscent(font.get())) - glyph.bitmap.size.y};
        // Trimming moves the lower left corner, and the offset has to move with it. Before that,
        // an ascent of 40 and a bitmap 50 high put the bottom at 40 - 50 = -10, below the
        // baseline.
        glyph.offset += glyph.bitmap.Trim();
        return glyph;
    }

private:
    void Resize(int pixelsPerEm, int stretch) {
        // The size starts at zero, so the first call gets through. Later ones skip the library if
        // nothing changes.
        if (size == glm::ivec2{pixelsPerEm, stretch}) return;
        size = {pixelsPerEm, stretch};
        TTF_SetFontSizeDPI(font.get(), pixelsPerEm, plainDpi * stretch, plainDpi);
    }

    std::unique_ptr<TTF_Font, void (*)(TTF_Font*)> font;
    glm::ivec2 size{0};
};

// Makes the upright strokes a pixel of the bitmap wider.
void Embolden(GlyphBitmap& glyph) {
    // The padding gives the wider strokes a free column, and the offset steps back by the same
    // pixel to keep the glyph in place.
    Bitmap& bitmap = glyph.bitmap = glyph.bitmap.Padded(1);
    glyph.offset -= 1;
    // Goes from right to left, so that the left neighbour is still unchanged when it is read. The
    // other way, one bright pixel would smear along the whole row.
    for (int y = 0; y < bitmap.size.y; ++y)
        for (int x = bitmap.size.x - 1; x > 0; --x) bitmap.At(x, y) = glm::max(bitmap.At(x, y), bitmap.At(x - 1, y));
}

} // namespace

struct Fonts::Faces {
    Face& For(char32_t character, FontWeight weight) {
        Face& latin = weight == FontWeight::Bold ? bold : medium;
        return latin.Has(character) ? latin : chinese;
    }

    // Must stay above the faces: members are built in this order and destroyed in reverse, so the
    // library starts before a font is opened and quits after the last is closed.
    FontLibrary library;
    Face medium{"/usr/share/fonts/truetype/quicksand/Quicksand-Medium.ttf"};
    Face bold{"/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"};
    Face chinese{"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"};
    std::unordered_map<char32_t, float> advances;
};

Fonts::Fonts() : faces(std::make_unique<Faces>()) {}

// Defined here because unique_ptr needs the complete Faces to destroy it.
Fonts::~Fonts() = default;

float Fonts::Advance(char32_t character, FontWeight weight) {
    // The lowest bit holds the weight: 'A' is 65, so its keys are 130 for medium and 131 for bold.
    const auto [entry, isNew] = faces->advances.try_emplace(character * 2 + (weight == FontWeight::Bold));
    if (isNew) entry->second = faces->For(character, weight).Advance(character);
    return entry->second;
}

bool Fonts::Has(char32_t character, FontWeight weight) const {
    const Face& latin = weight == FontWeight::Bold ? faces->bold : faces->medium;
    return latin.Has(character) || faces->chinese.Has(character);
}

GlyphBitmap Fonts::Rasterise(char32_t character, FontWeight weight, int pixelsPerEm) {
    Face& face = faces->For(character, weight);
    GlyphBitmap glyph = face.Rasterise(character, pixelsPerEm);
    // The Chinese face has no bold of its own.
    if (&face == &faces->chinese && weight == FontWeight::Bold) Embolden(glyph);
    return glyph;
}

} // namespace Tolvan
