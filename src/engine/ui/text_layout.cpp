/*
 * Turns UTF-8 text into glyphs once, then breaks them into lines for any width. SetText takes
 * colour tags out and measures each character; Wrap can then be called again for another width
 * without it. Until Wrap has run there are no lines, and Size is zero.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <bit>
#include <charconv>

namespace Tolvan {
namespace {

// Needs text that is not empty. The leading ones of the first byte give the length: 0 is ASCII, 1
// a stray continuation byte. For C3 A9 the length is 2, the mask leaves 3, and 3 << 6 | 0x29 is
// E9.
char32_t TakeCharacter(std::string_view& text) {
    constexpr char32_t unreadable = U'?';
    const auto lead = static_cast<unsigned char>(text.front());
    const int length = std::countl_one(lead);
    text.remove_prefix(1);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return unreadable;

    char32_t character = lead & (0x7fU >> length);
    for (int i = 1; i < length; ++i, text.remove_prefix(1)) {
        // The offending byte stays in the text, to be read as the start of the next character.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return unreadable;
        character = character << 6 | (text.front() & 0x3fU);
    }
    return character;
}

// Anything that is not quite a tag is left to be shown.
bool TakeColorTag(std::string_view& text, std::optional<PackedColor>& color) {
    constexpr std::string_view opening = "<color=#";
    constexpr std::string_view closing = "</color>";
    constexpr std::size_t digits = 6;
    if (text.starts_with(closing)) {
        // Tags do not nest: a closing one drops the colour altogether, not back to an outer one.
        color.reset();
        text.remove_prefix(closing.size());
        return true;
    }

    const std::size_t end = opening.size() + digits;
    std::uint32_t hex = 0;
    if (!text.starts_with(opening) || text.size() <= end || text[end] != '>') return false;
    // All six must be hex digits, or the parse stops short of the bracket.
    if (std::from_chars(&text[opening.size()], &text[end], hex, 16).ptr != &text[end]) return false;
    color = Rgb(hex);
    text.remove_prefix(end + 1);
    return true;
}

bool MayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view neverFirst = U" ，。、；：！？）》」』】”’…,.;:!?)%";
    constexpr std::u32string_view neverLast = U"（《「『【“‘(";
    constexpr char32_t firstChinese = 0x2e80;
    if (before == U' ') return true;
    // Between two characters below firstChinese only a hyphen allows a break; one Chinese
    // neighbour is enough to allow it, punctuation permitting.
    if (before != U'-' && before < firstChinese && after < firstChinese) return false;
    return neverFirst.find(after) == std::u32string_view::npos && neverLast.find(before) == std::u32string_view::npos;
}

} // namespace

void TextLayout::SetText(std::string_view utf8, FontWeight weight, Fonts& fonts) {
    glyphs.clear();
    lines.clear();
    std::optional<PackedColor> color;
    while (!utf8.empty()) {
        if (TakeColorTag(utf8, color)) continue;
        const char32_t character = TakeCharacter(utf8);
        glyphs.push_back({character, character < U' ' ? 0 : fonts.Advance(character, weight), color});
    }
}

bool TextLayout::Wrap(float width) {
    // A box that was made to fit the text must not break it over a rounding error.
    constexpr float slack = 1e-3f;
    lines.clear();
    bool wordsAreWhole = true;
    std::size_t first = 0;
    while (first < glyphs.size()) {
        std::size_t end = first;
        std::size_t lastBreak = first;
        for (float used = 0; end < glyphs.size() && glyphs[end].character != U'\n'; ++end) {
            const Glyph& glyph = glyphs[end];
            if (end > first && MayBreakBetween(glyphs[end - 1].character, glyph.character)) lastBreak = end;
            used += glyph.advance;
            // Spaces may hang over the edge, since AddLine trims them. The first glyph always
            // stays, however wide, or the loop would never advance.
            if (used <= width + slack || glyph.character == U' ' || end == first) continue;
            // With advances of 0.5 and a width of 2, "ab cd" overflows at d; the last break is
            // before c, so the lines are "ab" and "cd".
            if (lastBreak > first)
                end = lastBreak;
            else
                wordsAreWhole = false;
            break;
        }
        AddLine(first, end);
        // Steps over the newline that ended the line. "a\n\nb" gives three lines, the middle one
        // empty, but a newline at the very end adds none.
        first = end + (end < glyphs.size() && glyphs[end].character == U'\n');
    }
    return wordsAreWhole;
}

void TextLayout::AddLine(std::size_t first, std::size_t end) {
    while (end > first && glyphs[end - 1].character == U' ') --end;
    Line& line = lines.emplace_back(Line{first, end - first, 0});
    for (const Glyph& glyph : GlyphsOf(line)) line.width += glyph.advance;
}

Vec2 TextLayout::Size() const {
    Vec2 size{0, static_cast<float>(lines.size()) * Fonts::lineHeight};
    for (const Line& line : lines) size.x = std::max(size.x, line.width);
    return size;
}

} // namespace Tolvan
