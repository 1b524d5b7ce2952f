// An eye on the world, looking along its node's forward.
#pragma once

#include "engine/core/event.h"
#include "engine/core/layer_mask.h"
#include "engine/core/listed.h"

#include <algorithm>

namespace Tolvan {

class Camera : public Listed<Camera> {
public:
    // From bottom to top, in degrees.
    float fieldOfView = 60;
    float nearDistance = 0.15f;
    LayerMask layers = LayerMask::All();
    // Draws only meshes and particles, over the finished world, so that a held item never pokes into a wall.
    bool isOverlay = false;

    // Around its drawing.
    Event<> OnPreRender;
    Event<> OnPostRender;

    // The one that draws the world. There is at most one.
    static Camera* Main() {
        const auto main = std::ranges::find(All(), false, &Camera::isOverlay);
        return main == All().end() ? nullptr : *main;
    }
};

} // namespace Tolvan
