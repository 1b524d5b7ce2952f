// Draws flat-shaded triangles into a picture without a graphics processor: a square, seen from a three-quarter view
// and framed on what is drawn, lit by a sun and a sky, with a soft outline around it. Pictures of things for the
// interface are made this way, so that they look as the things do in the world.
#pragma once

#include "engine/render/mesh.h"
#include "engine/ui/bitmap.h"

#include <span>

namespace Tolvan {

struct PictureStyle {
    // The eye looks down by `tilt` from this heading, both in degrees; at a heading of 0 it looks along -z, at the
    // front of what faces +z.
    float heading = 35;
    float tilt = 28;
    // The clear border on each side, as a share of the picture.
    float margin = 0.08f;
    // Pixels drawn for each of the picture's, along each side: what smooths the edges.
    int supersampling = 3;

    Vec3 toSun = Vec3{-0.45f, 0.8f, 0.4f};
    Color sunlight = Colors::white;
    // What lights the faces that look up, and those that look down.
    Color skyFill = Colors::white;
    Color groundFill = Colors::white;

    Color outline = Colors::black;
    // In the picture's pixels.
    float outlineWidth = 1.5f;
};

// Clear where nothing was drawn. Rows from the bottom, colours multiplied by their opacity.
Bitmap PictureOf(std::span<const Face> faces, int size, const PictureStyle& style = {});

} // namespace Tolvan
