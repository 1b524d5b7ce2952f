// Pixels in memory, on their way to the screen.
#pragma once

#include "engine/core/math.h"

#include <vector>

struct SDL_Surface;

namespace Tolvan {

// Rows from the bottom. The colours are already multiplied by their opacity.
struct Bitmap {
    Bitmap() = default;
    explicit Bitmap(glm::ivec2 bitmapSize)
        : size(bitmapSize), pixels(static_cast<std::size_t>(size.x) * size.y, glm::u8vec4{0}) {}

    // Frees the surface. None gives an empty bitmap.
    static Bitmap Take(SDL_Surface* surface);

    glm::u8vec4& At(int x, int y) { return pixels[y * size.x + x]; }
    glm::u8vec4 At(int x, int y) const { return pixels[y * size.x + x]; }

    // Cuts off its clear edges, and gives where the lower left of the rest was.
    glm::ivec2 Trim();

    // With a clear frame of that width.
    Bitmap Padded(int margin) const;

    glm::ivec2 size{0};
    std::vector<glm::u8vec4> pixels;
};

} // namespace Tolvan
