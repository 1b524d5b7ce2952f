// The typefaces: a Latin one in two weights, and a Chinese one for every character that it lacks.
#pragma once

#include "engine/ui/bitmap.h"

#include <memory>

namespace Tolvan {

enum class FontWeight { Medium, Bold };

struct GlyphBitmap {
    Bitmap bitmap;
    // Of its lower left, from the pen on the baseline.
    glm::ivec2 offset{0};
};

class Fonts {
public:
    // In ems, like the advances. The baseline is measured from the top of the line.
    static constexpr float lineHeight = 1.25f;
    static constexpr float baseline = 0.98f;

    // Glyphs have this many pixels across for each one on the screen, so that they can stand between two.
    static constexpr int oversampling = 2;

    // Throws StartupError if one is not installed.
    Fonts();
    ~Fonts();

    // The same at every size, so that text breaks alike on any screen.
    float Advance(char32_t character, FontWeight weight);

    // In white.
    GlyphBitmap Rasterise(char32_t character, FontWeight weight, int pixelsPerEm);

    // Whether a face draws it, rather than the empty box of a missing glyph.
    bool Has(char32_t character, FontWeight weight) const;

private:
    struct Faces;
    std::unique_ptr<Faces> faces;
};

} // namespace Tolvan
