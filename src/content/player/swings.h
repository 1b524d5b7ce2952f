// How each kind of thing in the hand is swung: the hand's animation, one clip for each kind, with the moment of the
// strike marked, and the moment the swing starts forward, when its whoosh is heard.
#pragma once

#include "engine/animation/animator_controller.h"
#include "engine/core/named_events.h"

#include <memory>

namespace Tolvan {

enum class SwingKind { Punch, Chop, Overhead, Slash, Heavy, Thrust, Push, Draw };

// The animator's integer that picks the clip that the next "Use" plays.
inline constexpr std::string_view swingParameter = "Swing";
inline constexpr EventName<> OnSwingForward{"HeldItemSwingForward"};

// Low on the right of the view, as a right hand holds it, the top leaning away.
inline constexpr Vec3 restPlace{0.25f, -0.21f, 0.46f};
inline constexpr Vec3 restTurn{25, -12, 0};

std::shared_ptr<const AnimatorController> HeldSwings();

} // namespace Tolvan
