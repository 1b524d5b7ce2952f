/*
 * Draws glyphs, rounded corners and sprites into bitmaps when they are first asked for, and
 * answers with tiles that say which part of which texture to sample. A request looks in its cache
 * first; on a miss, Pack puts the new bitmap on the current shelf of the atlas. When the atlas is
 * full, Pack gives an empty tile, and the caches keep that too. Callers therefore check
 * HasOverflowed, call MakeRoom and ask for their tiles again, since Clear invalidates each tile
 * that lies in the atlas.
 */
#include "engine/render/gl/ui_textures.h"

#include "engine/core/time.h"
#include "engine/render/gl/pass.h"
#include "engine/ui/ui.h"

#include <algorithm>
#include <cmath>

namespace Tolvan {
namespace {

constexpr int largestInAtlas = 256;
constexpr int largestTexture = 4096;
// A sprite whose size keeps changing is rasterised no more often than this.
constexpr double rerasteriseSeconds = 0.5;
constexpr double keepUnusedSeconds = 3;
constexpr float outlineEms = 0.085f;

// b and c must stay below 2^20 and a below 2^24, or the fields run into each other. The highest
// code point, 0x10FFFF, takes 21 bits and so fits only as a.
std::uint64_t CacheKey(std::uint64_t a, std::uint64_t b, std::uint64_t c) {
    return a << 40 | b << 20 | c;
}

glm::u8vec4 WhiteAt(float fraction) {
    return glm::u8vec4{static_cast<std::uint8_t>(std::lround(std::clamp(fraction, 0.0f, 1.0f) * 255))};
}

void Upload(const Gl::Texture& texture, glm::ivec2 size, const void* pixels) {
    BindTexture(UiTextures::unit, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    Gl::SetSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
}

// Grows the glyph by that many pixels of the screen, with a soft edge.
GlyphBitmap Outlined(const GlyphBitmap& glyph, float width) {
    const int rows = static_cast<int>(std::ceil(width));
    // Glyph bitmaps are oversampled across but not upwards: a pixel of the screen is several
    // columns but one row. The margin above and below is therefore larger than needed, and Trim
    // takes off the rest.
    const int margin = rows * Fonts::oversampling;
    GlyphBitmap grown{Bitmap(glyph.bitmap.size + 2 * margin), glyph.offset - margin};
    for (int dy = -rows; dy <= rows; ++dy)
        for (int dx = -margin; dx <= margin; ++dx) {
            const float distance = glm::length(Vec2(dx, dy) / Vec2(Fonts::oversampling, 1));
            // Half strength lies exactly at width. For a width of 1.5 it is 255 at distance 0, 128
            // at 1.5 and 0 from 2.25 on.
            const int strength = WhiteAt((width + 0.75f - distance) / 1.5f).a;
            for (int y = 0; strength > 0 && y < glyph.bitmap.size.y; ++y)
                for (int x = 0; x < glyph.bitmap.size.x; ++x) {
                    glm::u8vec4& pixel = grown.bitmap.At(x + dx + margin, y + dy + margin);
                    const auto cover = static_cast<std::uint8_t>(glyph.bitmap.At(x, y).a * strength / 255);
                    pixel = glm::u8vec4{std::max(pixel.a, cover)};
                }
        }
    grown.offset += grown.bitmap.Trim();
    return grown;
}

// One pixel larger than the tile: that row and column are what stretches along the sides.
Bitmap DrawCorner(UiCorner corner) {
    Bitmap bitmap(glm::ivec2{corner.Outside() + corner.Inside() + 2});
    const auto radius = static_cast<float>(corner.radius);
    for (int y = 0; y < bitmap.size.y; ++y)
        for (int x = 0; x < bitmap.size.x; ++x) {
            const Vec2 out = static_cast<float>(corner.Outside()) + radius - Vec2(x, y) - 0.5f;
            // The signed distance to the edge, negative inside. With radius 8 and no shadow, at y
            // = 9, column 0 lies at 0.5 and column 1 at -0.5, so coverage steps from 0 to 1 and
            // straight sides stay sharp.
            const float distance = glm::length(glm::max(out, 0.0f)) + std::min(std::max(out.x, out.y), 0.0f) - radius;
            float coverage = std::clamp(0.5f - distance, 0.0f, 1.0f);
            // Takes away the same shape shrunk by the ring. With ring 2, distances -0.5 and -1.5
            // stay lit and -2.5 is cleared.
            if (corner.ring > 0) coverage -= std::clamp(0.5f - distance - static_cast<float>(corner.ring), 0.0f, 1.0f);
            if (corner.shadow > 0) {
                const float fade = std::clamp(1 - distance / static_cast<float>(corner.shadow), 0.0f, 1.0f);
                coverage = (1 - coverage) * fade * fade;
            }
            bitmap.At(x, y) = WhiteAt(coverage);
        }
    return bitmap;
}

} // namespace

UiTile UiTextures::Glyph(char32_t character, FontWeight weight, int pixelsPerEm, bool asOutline) {
    const auto [entry, isNew] =
        glyphs.try_emplace(CacheKey(character, pixelsPerEm, static_cast<int>(weight) * 2 + asOutline));
    if (!isNew) return entry->second;

    GlyphBitmap glyph = Ui::Instance().GetFonts().Rasterise(character, weight, pixelsPerEm);
    if (asOutline) glyph = Outlined(glyph, std::max(outlineEms * static_cast<float>(pixelsPerEm), 1.5f));
    const Bitmap padded = glyph.bitmap.Padded(1);
    const Vec2 toPixels{1.0f / Fonts::oversampling, 1};
    UiTile& tile = entry->second = Pack(padded);
    tile.area = {Vec2(glyph.offset - 1) * toPixels, Vec2(glyph.offset - 1 + padded.size) * toPixels};
    return tile;
}

UiTile UiTextures::CornerTile(UiCorner corner) {
    const auto [entry, isNew] = corners.try_emplace(CacheKey(corner.radius, corner.ring, corner.shadow));
    if (isNew) {
        entry->second = Pack(DrawCorner(corner));
        // Leaves Outside() + Inside() texels of a bitmap that has two more: 9 of 11 for radius 8
        // without a shadow.
        entry->second.uv.max -= 2.0f / static_cast<float>(atlasSize);
    }
    return entry->second;
}

UiTile UiTextures::Picture(const Sprite& sprite, int width) {
    width = sprite.IsDrawing() ? std::clamp(width, 1, largestTexture) : 0;
    const double now = Time::RealNow();
    auto found = pictures.find({sprite.Id(), width});
    // Without an exact match, a raster from three quarters to twice the width will do if it is
    // less than half a second old: a request for 200 accepts 150 to 400. For width 0 the range
    // holds nothing but the exact key.
    for (auto other = pictures.lower_bound({sprite.Id(), width * 3 / 4});
         found == pictures.end() && other != pictures.end() && other->first <= std::pair(sprite.Id(), 2 * width);
         ++other)
        if (other->second.madeAt < now && now - other->second.madeAt < rerasteriseSeconds) found = other;
    if (found == pictures.end())
        found = pictures.emplace(std::pair(sprite.Id(), width), Rasterise(sprite, width)).first;
    found->second.usedAt = now;
    return found->second.tile;
}

UiTextures::Raster UiTextures::Rasterise(const Sprite& sprite, int width) {
    Raster raster{.madeAt = Time::RealNow()};
    Bitmap bitmap = sprite.Rasterise(width);
    // Taken before Trim shrinks the bitmap, because area is in fractions of the untrimmed picture.
    // The minimum of 1 keeps an empty picture from dividing by zero.
    const Vec2 whole = glm::max(bitmap.size, 1);
    // What is clear would still cost as much to draw as the rest.
    glm::ivec2 offset = bitmap.Trim();
    if (std::max(bitmap.size.x, bitmap.size.y) > largestInAtlas) {
        Upload(raster.own.emplace(), bitmap.size, bitmap.pixels.data());
        raster.tile = {*raster.own, {Vec2{0}, Vec2{1}}};
    } else {
        bitmap = bitmap.Padded(1);
        offset -= 1;
        raster.tile = Pack(bitmap);
    }
    raster.tile.area = {Vec2(offset) / whole, Vec2(offset + bitmap.size) / whole};
    return raster;
}

UiTile UiTextures::Pack(const Bitmap& bitmap) {
    // The frame keeps its neighbours from bleeding in.
    const Bitmap framed = bitmap.Padded(1);
    // The next shelf starts above the tallest tile of this one, and the exchange resets the height
    // for it.
    if (shelf.x + framed.size.x > atlasSize) shelf = {0, shelf.y + std::exchange(shelfHeight, 0)};
    if (glm::any(glm::greaterThan(shelf + framed.size, glm::ivec2{atlasSize}))) {
        overflowed = true;
        return {atlas};
    }
    BindTexture(unit, atlas);
    glTexSubImage2D(GL_TEXTURE_2D, 0, shelf.x, shelf.y, framed.size.x, framed.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    framed.pixels.data());
    const auto size = static_cast<float>(atlasSize);
    // The uv leaves out the frame: a bitmap of 10 by 12 occupies 12 by 14 texels, and its uv
    // starts one texel in.
    const UiTile tile{atlas, {Vec2(shelf + 1) / size, Vec2(shelf + 1 + bitmap.size) / size}};
    shelf.x += framed.size.x;
    shelfHeight = std::max(shelfHeight, framed.size.y);
    return tile;
}

void UiTextures::MakeRoom(bool byGrowing) {
    if (byGrowing) atlasSize = std::min(atlasSize * 2, largestTexture);
    Clear();
}

void UiTextures::Clear() {
    Upload(atlas, glm::ivec2{atlasSize}, nullptr);
    shelf = {0, 0};
    shelfHeight = 0;
    overflowed = false;
    glyphs.clear();
    corners.clear();
    std::erase_if(pictures, [](const auto& entry) { return !entry.second.own; });

    Bitmap plain({2, 2});
    std::ranges::fill(plain.pixels, WhiteAt(1));
    white = Pack(plain);
    // Both ends sit where the four white texels meet, so linear filtering mixes white with nothing
    // else.
    white.uv.min = white.uv.max = white.uv.Center();
}

void UiTextures::FreeUnused() {
    std::erase_if(pictures, [](const auto& entry) {
        const auto& [key, raster] = entry;
        // A picture in the atlas stays while its sprite lives, as forgetting it would not give
        // back its space before the next Clear.
        return !Object::Find(key.first) || (raster.own && Time::RealNow() - raster.usedAt > keepUnusedSeconds);
    });
}

} // namespace Tolvan
