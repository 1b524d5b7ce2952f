/*
 * Turns the elements of the interface, in the order given, into one list of triangles and the
 * batches that split it by texture and clip. The placement and cuts of the element in hand are
 * kept in members, which the image and label code read while they add quads. All of it ends in
 * AddQuad, which cuts a quad, colours it and moves it to the screen. Later triangles paint over
 * earlier ones, so a quad may join only the last batch.
 */
#include "engine/render/gl/ui_mesh.h"

#include <algorithm>
#include <cmath>

namespace Tolvan {
namespace {

// One step of an eight-bit channel.
constexpr float invisible = 1.0f / 255;
// From this many pixels on, plain colour is worth a batch of its own, which reads no texture.
constexpr float largeArea = 20'000;
// In canvas units: how far a shadow or a line of text may reach beyond its element.
constexpr float overhang = 64;

// A smaller corner costs less to draw whole than to trim.
constexpr int largeRadius = 24;

// Two diagonals, beyond which a corner's tile is clear.
std::array<UiCut, 2> TrimsOf(UiCorner corner, Vec2 center, Vec2 outwards) {
    // Empty cuts keep everything, so a small corner, or one with a ring thicker than its radius,
    // is drawn whole.
    if (corner.radius < std::max(largeRadius, corner.ring)) return {};
    const auto outer = static_cast<float>(corner.radius + corner.Outside());
    const auto inner = static_cast<float>(corner.radius - corner.ring - 2);
    // This line touches the outermost circle and keeps what lies towards the centre. The inner one
    // crosses the corner's two sides at the inner radius, so the triangle it removes lies within
    // the hollow: with a radius of 40 and a ring of 4 it crosses them at 34.
    const UiCut outside{center + glm::normalize(outwards) * outer, -outwards};
    return {outside, corner.IsHollow() ? UiCut{center + outwards * inner / 2.0f, outwards} : UiCut{}};
}

int Whole(float pixels) {
    return static_cast<int>(std::lround(pixels));
}

} // namespace

void UiMesh::Build(std::span<const Element* const> elements, float rasterScale) {
    vertices.clear();
    batches.clear();
    scale = rasterScale;
    for (const Element* element : elements) Add(*element);
}

void UiMesh::Add(const Element& element) {
    const Visual* visual = element.LiveVisual();
    if (!visual) return;
    placed = element.Placement();
    if (placed.opacity * visual->Alpha() < invisible) return;
    // Tested with the overhang, or a shadow would vanish as soon as its element left the clip.
    if (!placed.toScreen.ToOuter(placed.rect.Grown(overhang)).Overlaps(placed.clip)) return;

    glm::mat2& axes = placed.toScreen.axes;
    // The axes shrink by as much as the rectangle grows, so nothing moves on the screen. At a
    // scale of 2, a width of 50 becomes 100 raster pixels under axes half as long. The scale must
    // not be zero.
    axes /= scale;
    placed.rect = {placed.rect.min * scale, placed.rect.max * scale};
    // True when one raster pixel falls on one screen pixel, with no turn or stretch. Only then
    // does snapping make sense.
    isOnPixels = glm::distance(axes[0], Vec2{1, 0}) + glm::distance(axes[1], Vec2{0, 1}) < 1e-4f;
    // Otherwise the fill of the last image would cut this element too.
    cuts = {};
    if (const auto* image = dynamic_cast<const Image*>(visual)) AddImage(*image);
    if (const auto* label = dynamic_cast<const Label*>(visual)) AddLabel(*label);
}

void UiMesh::AddImage(const Image& image) {
    const float amount = image.FillAmount();
    Rect area = placed.rect;
    if (amount == 0 || area.IsEmpty()) return;

    if (amount < 1 && image.fillMethod == FillMethod::Radial) {
        // The fill runs clockwise from the top. Two cuts can only leave a wedge of up to half a
        // turn, so a larger fill is drawn in two parts: at 0.75, the whole right half, then the
        // left half up to the hand, which is its lower quarter.
        const float angle = amount * glm::two_pi<float>();
        const UiCut rightHalf{area.Center(), {1, 0}};
        const UiCut hand{area.Center(), {-std::cos(angle), std::sin(angle)}};
        if (amount > 0.5f) {
            cuts = {rightHalf};
            AddShape(image, area);
        }
        cuts = {amount > 0.5f ? UiCut{area.Center(), {-1, 0}} : rightHalf, hand};
    } else if (amount < 1) {
        const int axis = image.fillMethod == FillMethod::Vertical;
        // Keeps the low side of the line: at 0.25 of a width of 200, the first 50.
        cuts[0].point = area.At(Vec2{amount});
        cuts[0].normal[axis] = -1;
        // A panel keeps its round end for as long as there is room for it.
        if (image.panel && !image.sprite) {
            // A bar 200 wide and 20 high with a radius of 10 is shortened to 50 at 0.25, with its
            // end still round. At 0.05 it stays 20 wide, and the cut at 10 slices it.
            const float ends = std::min({2 * image.panel->radius * scale, area.Size().x, area.Size().y});
            area.max[axis] = std::max(cuts[0].point[axis], area.min[axis] + ends);
        }
    }
    AddShape(image, area);
}

void UiMesh::AddShape(const Image& image, const Rect& area) {
    if (image.sprite) return AddSprite(image, area);
    if (!image.panel) return;

    const PanelStyle& style = *image.panel;
    const Rect shape = Snapped(area);
    // Not from the snapped size, which wavers by a pixel while the element moves.
    const int radius = static_cast<int>(std::min({style.radius * scale + 0.5f, area.Size().x / 2, area.Size().y / 2}));
    // A line that is wanted at all gets at least one pixel, however small the scale.
    const auto width = [this](float units) { return units > 0 ? std::max(Whole(units * scale), 1) : 0; };
    const Color tint = image.GetColor();
    // Painted from the bottom up: shadow, fill, border. Only the fill takes the image's colour,
    // and the shadow ignores the tone.
    if (style.shadowWidth > 0)
        AddRounded(shape, {.radius = radius, .shadow = width(style.shadowWidth)}, {style.shadow, style.shadow});
    AddRounded(shape, {radius, width(style.ringWidth)}, {Toned(style.bottom * tint), Toned(style.top * tint)});
    if (style.borderWidth > 0)
        AddRounded(shape, {radius, width(style.borderWidth)}, {Toned(style.border), Toned(style.border)});
}

void UiMesh::AddSprite(const Image& image, const Rect& area) {
    const Vec2 natural = image.sprite.Size();
    const Vec2 ratio = area.Size() / natural;
    // For a picture of 100 by 50 in an area of 200 by 200 the ratios are 2 and 4. Inside takes 2
    // and gives 200 by 100; the larger ratio gives 400 by 200, which reaches past the area.
    // Stretch uses the zoom only to choose the raster.
    const float zoom = image.fit == SpriteFit::Inside ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
    const UiTile tile = textures.Picture(image.sprite, Whole(natural.x * zoom));

    const Vec2 size = image.fit == SpriteFit::Stretch ? area.Size() : natural * zoom;
    Rect whole{area.Center() - size / 2.0f, area.Center() + size / 2.0f};
    // Icons want to be sharp, and large pictures to drift smoothly.
    if (textures.IsAtlas(tile.texture)) {
        // A start and a size in whole pixels let texels and pixels coincide.
        whole.min = Snapped(whole).min;
        whole.max = whole.min + glm::round(size);
    }
    const Color color = Toned(image.GetColor());
    // The tile's area is here a fraction of the picture, while that of a glyph is in pixels from
    // the pen.
    AddQuad(tile.texture, {whole.At(tile.area.min), whole.At(tile.area.max)}, tile.uv, {color, color});
}

// Three by three: the corner's tile mirrored four ways, and its inner edges stretched between.
void UiMesh::AddRounded(const Rect& area, UiCorner corner, Gradient colors) {
    if (std::max(colors.bottom.a, colors.top.a) < invisible || area.IsEmpty()) return;
    if (!corner.IsHollow() && corner.radius == 0) return AddQuad(0, area, textures.White().uv, colors);

    const UiTile tile = textures.CornerTile(corner);
    const auto outside = static_cast<float>(corner.Outside());
    const auto inside = static_cast<float>(corner.Inside());
    // Corners on opposite sides may meet in the middle but not overlap.
    const Vec2 reach = glm::min(Vec2{inside}, area.Size() / 2.0f);
    // One texel past the tile's inner end. Both ends of the range are equal, so a side stretches
    // without change along its length.
    const Vec2 sideUv = tile.uv.At(Vec2{1 + 1 / (outside + inside)});
    const std::array<Vec2, 4> lines{area.min - outside, area.min + reach, area.max - reach, area.max + outside};
    const std::array<Rect, 3> uvs{tile.uv, Rect{sideUv, sideUv}, Rect{tile.uv.max, tile.uv.min}};
    const auto colorAt = [&](float y) {
        return glm::mix(colors.bottom, colors.top, std::clamp((y - area.min.y) / area.Size().y, 0.0f, 1.0f));
    };
    const auto addCell = [&](std::size_t x, std::size_t y, GLuint texture, const Rect& uv) {
        const Vec2 center{lines[x / 2 + 1].x, lines[y / 2 + 1].y};
        AddQuad(texture, {{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}}, uv,
                {colorAt(lines[y].y), colorAt(lines[y + 1].y)},
                x != 1 && y != 1 ? TrimsOf(corner, center, Vec2(x, y) - 1.0f) : Cuts{});
    };

    if (!corner.IsHollow()) addCell(1, 1, 0, textures.White().uv);
    for (std::size_t y = 0; y < 3; ++y)
        for (std::size_t x = 0; x < 3; ++x)
            if (x != 1 || y != 1)
                addCell(x, y, tile.texture, {{uvs[x].min.x, uvs[y].min.y}, {uvs[x].max.x, uvs[y].max.y}});
}

void UiMesh::AddLabel(const Label& label) {
    if (label.Style().outline.a > 0) AddGlyphs(label, true);
    AddGlyphs(label, false);
}

void UiMesh::AddGlyphs(const Label& label, bool asOutline) {
    const TextStyle& style = label.Style();
    const Label::Typeset& typeset = label.Typesetting();
    const float em = typeset.size * scale;
    const int pixelsPerEm = std::max(Whole(em), 1);
    // The outline hangs a little low, as a shadow would.
    const Vec2 shift{0, asOutline ? -std::round(em * 0.03f) : 0};
    const Vec2 anchor = placed.rect.At(style.alignment);

    // An alignment of 1 hangs the text below the anchor, and 0 stands it on top. From there the
    // baseline goes down line by line.
    float baseline = anchor.y + (typeset.layout.Size().y * (1 - style.alignment.y) - Fonts::baseline) * em;
    for (const TextLayout::Line& line : typeset.layout.Lines()) {
        // Only the start of a line is snapped. Rounding each advance would add up to a visible
        // error along the line.
        Vec2 pen = Snapped({{anchor.x - line.width * em * style.alignment.x, baseline}}).min + shift;
        for (const TextLayout::Glyph& glyph : typeset.layout.GlyphsOf(line)) {
            // Spaces draw nothing but still move the pen.
            if (glyph.character > U' ') {
                const UiTile tile = textures.Glyph(glyph.character, style.weight, pixelsPerEm, asOutline);
                const Color ink = glyph.color ? WithAlpha(glyph.color->Unpacked(), label.Alpha()) : label.GetColor();
                // The outline fades faster than the ink: at half the ink's alpha it has a quarter
                // of its strength.
                const Color color = asOutline ? WithAlpha(style.outline, style.outline.a * ink.a * ink.a) : Toned(ink);
                AddQuad(tile.texture, {pen + tile.area.min, pen + tile.area.max}, tile.uv, {color, color});
            }
            pen.x += glyph.advance * em;
        }
        baseline -= Fonts::lineHeight * em;
    }
}

void UiMesh::AddQuad(GLuint texture, const Rect& area, const Rect& uv, Gradient colors, const Cuts& trims) {
    if (area.IsEmpty()) return;
    UiPolygon polygon(area, uv, colors.bottom, colors.top);
    for (const UiCut& cut : trims) polygon.Apply(cut);
    for (const UiCut& cut : cuts) polygon.Apply(cut);

    std::array<Vertex, UiPolygon::mostPoints> corners;
    for (std::size_t i = 0; const UiPolygon::Point& point : polygon.Points()) {
        const float alpha = point.color.a * placed.opacity;
        // Opacity goes into the alpha first, and the colour is then multiplied by it, as the
        // painter's blending expects.
        corners[i++] = {placed.toScreen.ToOuter(point.position), point.uv, Color{Vec3(point.color) * alpha, alpha}};
    }
    // Must come before the vertices are added, since a new batch starts at the current end of the
    // list.
    Join(texture, area);
    // A fan from the first corner: five points give three triangles. A quad that was cut away
    // entirely adds none.
    for (std::size_t i = 2; i < polygon.Points().size(); ++i)
        vertices.insert(vertices.end(), {corners[0], corners[i - 1], corners[i]});
    batches.back().count = vertices.size() - batches.back().first;
}

void UiMesh::Join(GLuint texture, const Rect& area) {
    // A plain area of 100 by 100 borrows the white texel, so that it can share a batch with what
    // is around it. One of 200 by 100 is just large enough to go without a texture.
    if (texture == 0 && area.Size().x * area.Size().y < largeArea) texture = textures.White().texture;
    if (batches.empty() || batches.back().texture != texture || batches.back().clip != placed.clip)
        batches.push_back({texture, placed.clip, vertices.size(), 0});
}

Color UiMesh::Toned(Color color) const {
    const Vec3 hue{color};
    switch (placed.tone) {
    case Tone::Pressed: return {glm::mix(hue, Vec3{1}, 0.3f), color.a};
    // The weights add up to one, so white becomes a grey of 0.68 and black one of 0.08.
    case Tone::Disabled: return {Vec3{0.6f * glm::dot(hue, Vec3{0.3f, 0.6f, 0.1f}) + 0.08f}, color.a};
    default: return color;
    }
}

Rect UiMesh::Snapped(const Rect& area) const {
    if (!isOnPixels) return area;
    // The nudge keeps an edge that lies just between two pixels from going either way by turns.
    const Vec2 origin = placed.toScreen.origin;
    // Rounds where the edge falls on the screen, then goes back to the element's plane: with an
    // origin at 0.3, an edge at 10.5 moves to 10.7, which is 11 on the screen.
    return {glm::round(area.min + origin + 0.01f) - origin, glm::round(area.max + origin + 0.01f) - origin};
}

} // namespace Tolvan
