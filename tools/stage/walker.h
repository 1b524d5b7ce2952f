// Walks the player along a line as a person would: one thumb on the joystick, and one turning the view.
#pragma once

#include "engine/core/input.h"

#include <vector>

namespace Tolvan {

class Walker {
public:
    // Puts both thumbs down, and lifts them again when it ends.
    explicit Walker(std::vector<Vec2> pointsOnMap);
    Walker(const Walker&) = delete;
    Walker& operator=(const Walker&) = delete;
    ~Walker();

    // Moves the thumbs for the coming frame. False once the player has arrived.
    bool Steer();

private:
    void Turn(float degrees);

    std::vector<Vec2> points;
    std::size_t next = 0;
    Vec2 stickThumb{0};
    Vec2 lookThumb{0};
};

} // namespace Tolvan
