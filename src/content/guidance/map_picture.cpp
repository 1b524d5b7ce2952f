/*
 * Paints the chart pixel by pixel. Of hands out a sprite whose painter calls Paint for a width in
 * pixels; Paint samples the island through ColorAt, which picks sea or shaded ground by height,
 * and MarkPlaces then blends its rings over the result. Heights and colours are read only from a
 * prepared island; before that, Paint gives plain deep sea.
 */
#include "content/guidance/map_picture.h"

#include "content/island/island.h"
#include "content/island/places.h"

namespace Tolvan {
namespace {

constexpr Color deepSea = Rgb(0x1d4f6e);
constexpr Color shallowSea = Rgb(0x3f98a8);
constexpr Color surf = Rgb(0xcfe7dc);
constexpr Color sand = Rgb(0xe2cf98);
constexpr Color paper = Rgb(0xf1e3c0);
constexpr Color placeMark = Rgb(0x7a2e1c);

// Light from the north-west and above, as charts are drawn.
const Vec3 light = glm::normalize(Vec3{-1, 1.6f, 1});

Color GroundColor(const TerrainData& terrain, Vec2 place) {
    const HeightField& field = terrain.Field();
    // The points run from 0 to the number of cells, so that number is itself a valid index.
    // Clamping gives a place beyond the edge the colour of the nearest edge point.
    const int last = field.Cells();
    const int x = std::clamp(static_cast<int>(std::lround(place.x / field.CellSize())), 0, last);
    const int z = std::clamp(static_cast<int>(std::lround(place.y / field.CellSize())), 0, last);
    return terrain.PointColors()[field.IndexOf(x, z)].Unpacked();
}

Color ColorAt(const Island& island, Vec2 place) {
    const HeightField& field = *island.Ground();
    const float height = field.HeightAt(place);
    const float depth = seaLevel - height;
    if (depth > 0) {
        // The sea is darkest from 6 metres down, while the surf ends at 0.6: at 0.3 metres half of
        // it is left, a blend of 35%.
        const Color sea = glm::mix(shallowSea, deepSea, std::clamp(depth / 6, 0.0f, 1.0f));
        // A pale rim of surf along the shore.
        return glm::mix(sea, surf, std::clamp(1 - depth / 0.6f, 0.0f, 1.0f) * 0.7f);
    }
    Color ground = GroundColor(*island.Surface(), place);
    // Sand covers 60% at the waterline and fades out 1.2 metres above it.
    ground = glm::mix(ground, sand, std::clamp(1 - (height - seaLevel) / 1.2f, 0.0f, 1.0f) * 0.6f);
    const float lit = glm::dot(field.NormalAt(place), light);
    // Heights grow a little paler, so that the hills read at a glance.
    const float rise = std::clamp((height - seaLevel) / 60, 0.0f, 1.0f);
    // Level ground keeps its own brightness: its normal meets the light at about 0.75, and 0.55 +
    // 0.6 * 0.75 is 1. Slopes facing the light go above that, slopes turned away below.
    ground = glm::mix(ground * (0.55f + 0.6f * lit), paper, 0.18f + 0.2f * rise);
    return ground;
}

// A small ring on each of the seven places, so that a player can tell where they have been.
void MarkPlaces(Bitmap& bitmap, float metresPerPixel) {
    // The ring's radius is 7 metres but at least 4 pixels, so that it can still be seen on a small
    // picture: at 2 metres per pixel, 3.5 becomes 4.
    const float radius = std::max(4.0f, 7 / metresPerPixel);
    const float width = std::max(1.5f, radius * 0.35f);
    for (const Place& place : Places::all) {
        const Vec2 centre = OnMap(place.position) / metresPerPixel;
        // The box is cut to the bitmap, so a ring over the edge is drawn in part and a place
        // outside gives an empty loop.
        const glm::ivec2 low = glm::max(glm::ivec2(centre - radius - width), glm::ivec2(0));
        const glm::ivec2 high = glm::min(glm::ivec2(centre + radius + width), bitmap.size - 1);
        for (int row = low.y; row <= high.y; ++row) {
            for (int column = low.x; column <= high.x; ++column) {
                const float off = std::abs(glm::distance(Vec2{column, row} + 0.5f, centre) - radius);
                // Softens the ring's edges over one pixel: at a width of 1.5 the cover is full up
                // to 0.25 pixels off the radius and gone at 1.25.
                const float cover = std::clamp(width / 2 + 0.5f - off, 0.0f, 1.0f);
                if (cover <= 0) continue;
                const Color under = Color(bitmap.At(column, row)) / 255.0f;
                bitmap.At(column, row) = PackedColor(glm::mix(under, placeMark, cover)).channels;
            }
        }
    }
}

} // namespace

Sprite MapPicture::Of(float worldWidth) const {
    if (!picture || paintedWidth != worldWidth) {
        paintedWidth = worldWidth;
        // The painter holds the island and not this object, so the island must outlive the sprites
        // that may still paint.
        picture =
            Sprite(Vec2{1}, [&island = island, worldWidth](int width) { return Paint(island, worldWidth, width); });
    }
    return picture;
}

Bitmap MapPicture::Paint(const Island& island, float worldWidth, int pixels) {
    pixels = std::max(pixels, 1);
    Bitmap bitmap({pixels, pixels});
    if (!island.IsPrepared()) {
        std::ranges::fill(bitmap.pixels, glm::u8vec4(PackedColor(deepSea).channels));
        return bitmap;
    }
    const float metresPerPixel = worldWidth / static_cast<float>(pixels);
    for (int row = 0; row < pixels; ++row) {
        for (int column = 0; column < pixels; ++column) {
            const Vec2 place = (Vec2{column, row} + 0.5f) * metresPerPixel;
            Color color = ColorAt(island, place);
            // The shading scales all four channels, so the alpha has to be set back to opaque.
            color.a = 1;
            bitmap.At(column, row) = PackedColor(color).channels;
        }
    }
    MarkPlaces(bitmap, metresPerPixel);
    return bitmap;
}

} // namespace Tolvan
