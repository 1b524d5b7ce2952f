// Where the HUD's action buttons stand, which the lessons that teach them point at.
#pragma once

#include "engine/core/input.h"
#include "engine/core/math.h"
#include "kits/character/player_input.h"

namespace Tolvan::HudActions {

struct Action {
    std::string_view input;
    Key key;
    const char* icon;
    float size;
    // From the lower right of the actions' area to its middle.
    Vec2 place;
};

// A short tap on the touch pad.
inline constexpr std::string_view screenTap = "Fire3";

// The two small ones lie on the arc that a thumb makes around the large one.
inline constexpr Action attack{"Fire1", Key::F, "fist", 230, {-190, 190}};
inline constexpr Action jump{InputName::Jump, Key::Space, "jump", 150, {-105, 430}};
inline constexpr Action run{"Run", Key::LeftShift, "run", 150, {-425, 105}};

} // namespace Tolvan::HudActions
