// The pieces of a creature's model, one mesh each, and where its joints sit; shared by the builder and the clips.
#pragma once

#include "content/creatures/creature_looks.h"
#include "content/shapes/shape.h"

#include <array>
#include <string_view>

namespace Tolvan {

enum class CreaturePart {
    Torso,
    Head,
    Tail,
    LegFrontLeft,
    LegFrontRight,
    LegBackLeft,
    LegBackRight,
    ArmLeft,
    ArmRight,
    Thigh,
    Shin,
    HandGear,
    OffHandGear,
    LegLeft1,
    LegLeft2,
    LegLeft3,
    LegRight1,
    LegRight2,
    LegRight3,
    ClawLeft,
    ClawRight,
    Count
};

// The joints' names, which the clips move. Left and right are the creature's own.
namespace Joints {
inline constexpr std::string_view body = "Body";
inline constexpr std::string_view head = "Head";
inline constexpr std::string_view tail = "Tail";
inline constexpr std::array<std::string_view, 4> fourLegs{"LegFL", "LegFR", "LegBL", "LegBR"};
inline constexpr std::array<std::string_view, 2> arms{"ArmL", "ArmR"};
inline constexpr std::array<std::string_view, 2> thighs{"LegL", "LegR"};
inline constexpr std::array<std::string_view, 2> shins{"ShinL", "ShinR"};
// Front to back, left then right.
inline constexpr std::array<std::string_view, 6> manyLegs{"Leg1L", "Leg2L", "Leg3L", "Leg1R", "Leg2R", "Leg3R"};
inline constexpr std::array<std::string_view, 2> claws{"ClawL", "ClawR"};
} // namespace Joints

// Where the body's joint sits above the ground, and where the shoulders, hips and neck sit on it.
struct Frame {
    float bodyHeight;
    float halfWidth;
    // From the ground to the top of the head, for the health bar and the hit boxes.
    float height;
    float length;
    float legLength;
    // For two-legged kinds.
    float shoulderHeight = 0;
    float armLength = 0;
};

Frame FrameOf(const CreatureLook& look);

// For `MeshOf`: a variant names the kind and the part.
Shape CreaturePartShape(int variant, Form form);
inline int PartVariant(TargetID kind, CreaturePart part) {
    return static_cast<int>(kind) * static_cast<int>(CreaturePart::Count) + static_cast<int>(part);
}

} // namespace Tolvan
