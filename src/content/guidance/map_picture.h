// The picture under the explored-area map, painted from the island's own ground: its heights, its colours, the sea and
// the shore, lit from the north-west as a drawn chart is.
#pragma once

#include "engine/core/service.h"
#include "engine/ui/sprite.h"

namespace Tolvan {

class Island;

class MapPicture : public Service<MapPicture> {
public:
    explicit MapPicture(const Island& island) : island(island) {}

    // The square from the world's origin to `worldWidth` metres along x and z, north up. It is painted when it is
    // first drawn, or ahead.
    Sprite Of(float worldWidth) const;

    // The map window's picture at that width in pixels, while the title is shown.
    void PaintAhead(float worldWidth, int pixels) const { Of(worldWidth).PaintAhead(pixels); }

    static Bitmap Paint(const Island& island, float worldWidth, int pixels);

private:
    const Island& island;
    mutable Sprite picture;
    mutable float paintedWidth = 0;
};

} // namespace Tolvan
