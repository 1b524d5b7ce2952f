// A text as glyphs, broken into lines. Lengths are in ems. <color=#rrggbb> colours the text up to </color> or its end.
#pragma once

#include "engine/core/color.h"
#include "engine/ui/fonts.h"

#include <optional>
#include <span>
#include <string_view>

namespace Tolvan {

class TextLayout {
public:
    struct Glyph {
        char32_t character;
        float advance;
        std::optional<PackedColor> color;
    };

    // Without the spaces at its end.
    struct Line {
        std::size_t first;
        std::size_t count;
        float width;
    };

    void SetText(std::string_view utf8, FontWeight weight, Fonts& fonts);

    // Breaks at spaces, after hyphens and between Chinese characters. False if a word had to be cut to fit.
    bool Wrap(float width);

    std::span<const Line> Lines() const { return lines; }
    std::span<const Glyph> GlyphsOf(const Line& line) const {
        return std::span(glyphs).subspan(line.first, line.count);
    }
    Vec2 Size() const;

private:
    void AddLine(std::size_t first, std::size_t end);

    std::vector<Glyph> glyphs;
    std::vector<Line> lines;
};

} // namespace Tolvan
