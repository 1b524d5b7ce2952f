/*
 * Makes pictures from three kinds of source: given pixels, a paint function, or the text of an
 * SVG. Each constructor and SpriteLibrary::Load fills a Source, which copies of the sprite then
 * share. Rasterise picks the way to pixels by which kind the source holds.
 */
#include "engine/ui/sprite.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/ui/ui.h"

#include <SDL_image.h>

#include <sstream>

namespace Tolvan {
namespace {

// Its corner and its size.
std::pair<Vec2, Vec2> ViewBox(const std::string& drawing) {
    constexpr std::string_view attribute = "viewBox=";
    const std::size_t place = drawing.find(attribute);
    if (place == std::string::npos) return {Vec2{0}, Vec2{0}};
    // The char takes the quotation mark, so "0 0 24 48" gives corner 0, 0 and size 24, 48. A
    // number that cannot be read leaves a size of zero, which Load takes for no viewBox.
    std::istringstream numbers(drawing.substr(place + attribute.size(), 80));
    char quote = 0;
    Vec2 corner{0};
    Vec2 size{0};
    numbers >> quote >> corner.x >> corner.y >> size.x >> size.y;
    return {corner, size};
}

} // namespace

Sprite::Sprite(Bitmap pixels) {
    auto made = std::make_shared<Source>();
    // Read before the move below takes the bitmap away.
    made->size = pixels.size;
    made->pixels = std::move(pixels);
    source = std::move(made);
}

Sprite::Sprite(Vec2 size, std::function<Bitmap(int width)> paint) {
    auto made = std::make_shared<Source>();
    made->size = size;
    made->paint = std::move(paint);
    source = std::move(made);
}

Sprite Sprite::Icon(std::string_view name) {
    return Ui::Instance().Sprites().Load(fmt::format("icons/{}.svg", name));
}

Sprite Sprite::Picture(std::string_view name) {
    return Ui::Instance().Sprites().Load(fmt::format("pictures/{}.svg", name));
}

Bitmap Sprite::Rasterise(int width) const {
    // Asked first, because IsDrawing is true of painted sprites as well.
    if (source->paint) return IsPaintedAhead(width) ? source->ahead.pixels : source->paint(width);
    if (!IsDrawing()) return source->pixels;
    // The stream borrows the text without copying it, and the loader does not close it. Height 0
    // keeps the proportions.
    SDL_RWops* stream = SDL_RWFromConstMem(source->drawing.data(), static_cast<int>(source->drawing.size()));
    Bitmap bitmap = Bitmap::Take(IMG_LoadSizedSVG_RW(stream, width, 0));
    SDL_RWclose(stream);
    return bitmap;
}

void Sprite::PaintAhead(int width) const {
    if (!source->paint || IsPaintedAhead(width)) return;
    source->ahead.pixels = source->paint(width);
    source->ahead.width = width;
}

Sprite SpriteLibrary::Load(const std::string& file) {
    Sprite sprite;
    // The map holds weak references, so an entry whose last sprite is gone locks to none and the
    // file is read again. A failed load leaves its entry empty, and the next call tries once more.
    sprite.source = loaded[file].lock();
    if (sprite) return sprite;

    auto made = std::make_shared<Sprite::Source>();
    made->drawing = ReadFile(folder / file).value_or("");
    std::tie(made->corner, made->size) = ViewBox(made->drawing);
    if (made->size.x > 0 && made->size.y > 0)
        loaded[file] = sprite.source = std::move(made);
    else
        Log::Error("{} is missing, or has no viewBox", file);
    return sprite;
}

} // namespace Tolvan
