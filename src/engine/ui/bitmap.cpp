/*
 * Turns SDL surfaces into bitmaps with rows from the bottom and colours multiplied by their
 * opacity, and trims or pads these.
 */
#include "engine/ui/bitmap.h"

#include <SDL.h>

#include <algorithm>
#include <memory>

namespace Tolvan {

Bitmap Bitmap::Take(SDL_Surface* surface) {
    using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;
    // Owned from the start, so it is freed even if the conversion fails.
    const Surface original(surface, SDL_FreeSurface);
    const Surface plain(surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                        SDL_FreeSurface);
    if (!plain) return {};

    Bitmap bitmap({plain->w, plain->h});
    for (int y = 0; y < plain->h; ++y) {
        // SDL's rows run from the top, and the pitch may be more than four bytes a pixel.
        const auto* from = static_cast<const Uint8*>(plain->pixels) + std::ptrdiff_t{plain->h - 1 - y} * plain->pitch;
        for (int x = 0; x < plain->w; ++x, from += 4) {
            const int alpha = from[3];
            // A 200 at an opacity of 128 becomes 100.
            bitmap.At(x, y) = {from[0] * alpha / 255, from[1] * alpha / 255, from[2] * alpha / 255, alpha};
        }
    }
    return bitmap;
}

glm::ivec2 Bitmap::Trim() {
    // If no pixel is found, high stays below low; the rest then has size 0, and the result is the
    // old size.
    glm::ivec2 low = size;
    glm::ivec2 high{0};
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            if (At(x, y).a == 0) continue;
            low = {std::min(low.x, x), std::min(low.y, y)};
            // One past the last pixel, so high - low is a size.
            high = {std::max(high.x, x + 1), y + 1};
        }
    if (high - low == size) return low;

    Bitmap rest(glm::max(high - low, 0));
    for (int y = 0; y < rest.size.y; ++y) std::copy_n(&At(low.x, low.y + y), rest.size.x, &rest.At(0, y));
    *this = std::move(rest);
    return low;
}

Bitmap Bitmap::Padded(int margin) const {
    Bitmap padded(size + 2 * margin);
    for (int y = 0; y < size.y; ++y)
        std::copy_n(pixels.begin() + std::ptrdiff_t{y} * size.x, size.x, &padded.At(margin, margin + y));
    return padded;
}

} // namespace Tolvan
