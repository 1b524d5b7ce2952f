// The surface that the game is shown on, and what the game asks of it. The host keeps its size, and obeys the rest.
#pragma once

#include "engine/core/math.h"
#include "engine/core/service.h"

namespace Tolvan {

class Screen : public Service<Screen> {
public:
    static constexpr glm::ivec2 startingSize{1280, 720};

    // In pixels. Positions on it run from the lower left.
    glm::ivec2 Size() const { return size; }
    void SetSize(glm::ivec2 value) { size = glm::max(value, 1); }

    // Of the 3D picture, which is stretched over the screen. The interface is always drawn at the screen's own size.
    glm::ivec2 PictureSize() const {
        if (pictureHeight <= 0 || pictureHeight >= size.y) return size;
        return {glm::max(size.x * pictureHeight / size.y, 1), pictureHeight};
    }

    // None, or less, is the screen's own.
    void SetPictureHeight(int pixels) { pictureHeight = pixels; }

    int TargetFrameRate() const { return targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate = framesPerSecond; }

private:
    glm::ivec2 size = startingSize;
    int pictureHeight = 0;
    int targetFrameRate = 60;
};

} // namespace Tolvan
