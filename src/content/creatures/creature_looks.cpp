/*
 * Holds the build, colours and gear of each creature kind, and the paces and floating depth that
 * follow from its family. Small makers fill in the proportions that a family shares and take as
 * arguments what differs between its kinds. MakeLooks lines their results up in the order of
 * TargetID, LookOf builds that table on its first call and indexes it by kind, and Gait reads the
 * look from there. The position in the table is the only link between a kind and its look.
 */
#include "content/creatures/creature_looks.h"

#include "content/creatures/creature_models.h"
#include "content/shapes/palette.h"
#include "engine/core/failure.h"

#include <array>

namespace Tolvan {
namespace {

using namespace Palette;

// Lengths are given at size 1 and scaled by whoever reads them: a leg of 0.3 is 0.3 m on the boar
// of size 1 and 0.51 m on the one of size 1.7. The belly is shaded from the coat, so a new coat
// needs no second colour.
CreatureLook Boar(float size, Color coat) {
    return {.plan = BodyPlan::FourLegged,
            .family = Family::Boar,
            .size = size,
            .torso = {0.24f, 0.25f, 0.45f},
            .legLength = 0.3f,
            .limbRadius = 0.07f,
            .headSize = 0.22f,
            .snout = 0.16f,
            .earLength = 0.1f,
            .tailLength = 0.14f,
            .coat = coat,
            .belly = Shaded(coat, 1.25f),
            .accent = bone,
            .hump = 0.14f,
            .tusks = true};
}

// The belly comes from a fixed palette colour and not from the coat, so both wolves have the same
// one.
CreatureLook Wolf(float size, Color coat) {
    return {.plan = BodyPlan::FourLegged,
            .family = Family::Wolf,
            .size = size,
            .torso = {0.17f, 0.19f, 0.45f},
            .legLength = 0.5f,
            .limbRadius = 0.05f,
            .headSize = 0.17f,
            .snout = 0.2f,
            .earLength = 0.13f,
            .tailLength = 0.45f,
            .coat = coat,
            .belly = Shaded(paleRock, 1.05f),
            .accent = yellow,
            .hump = 0.05f};
}

// Size stays at its default of 1. The tail length keeps its default as well, but BuildTwoLegged
// makes no tail joint, so it adds no tail to the body.
CreatureLook Skeleton(Gear gear, Color accent) {
    return {.plan = BodyPlan::TwoLegged,
            .family = Family::Skeleton,
            .torso = {0.19f, 0.26f, 0.1f},
            .legLength = 0.85f,
            .limbRadius = 0.035f,
            .headSize = 0.15f,
            .snout = 0.02f,
            .earLength = 0,
            .coat = bone,
            .belly = Shaded(bone, 0.8f),
            .accent = accent,
            .gear = gear};
}

// The cloth's colour travels in the belly field. The hump is a forward bend here: BuildTwoLegged
// multiplies it by 45 degrees, so 0.15 leans the goblin by 6.75.
CreatureLook Goblin(Gear gear, Color coat, Color cloth) {
    return {.plan = BodyPlan::TwoLegged,
            .family = Family::Goblin,
            .size = 0.85f,
            .torso = {0.2f, 0.22f, 0.14f},
            .legLength = 0.5f,
            .limbRadius = 0.055f,
            .headSize = 0.2f,
            .snout = 0.1f,
            .earLength = 0.2f,
            .coat = coat,
            .belly = cloth,
            .accent = gear == Gear::Staff ? crystal : copper,
            .gear = gear,
            .hump = 0.15f};
}

// The Shelled plan goes through the four-legged builder, which sets the head lower and the legs
// wider apart for it.
CreatureLook Turtle(float size, Color shell) {
    return {.plan = BodyPlan::Shelled,
            .family = Family::Turtle,
            .size = size,
            .torso = {0.34f, 0.2f, 0.42f},
            .legLength = 0.14f,
            .limbRadius = 0.07f,
            .headSize = 0.12f,
            .snout = 0.05f,
            .earLength = 0,
            .tailLength = 0.1f,
            .coat = shell,
            .belly = Rgb(0x9cb86a),
            .accent = Shaded(sandstone, 0.95f),
            .hump = 0.6f};
}

// The claw factor also lengthens the front hit box in BuildManyLegged, so it changes where the
// crab can be hit and not just how it looks.
CreatureLook Crab(float size, Color shell, float bigClaw = 1) {
    return {.plan = BodyPlan::ManyLegged,
            .family = Family::Crab,
            .size = size,
            .torso = {0.3f, 0.1f, 0.22f},
            .legLength = 0.2f,
            .limbRadius = 0.035f,
            .headSize = 0.05f,
            .snout = 0,
            .earLength = 0.1f,
            .coat = shell,
            .belly = Shaded(sandstone, 1.05f),
            .accent = Shaded(shell, 0.55f),
            .bigClaw = bigClaw};
}

CreatureLook Crawler(Color coat, Color accent) {
    return {.plan = BodyPlan::ManyLegged,
            .family = Family::Crawler,
            .size = 1.1f,
            .torso = {0.22f, 0.14f, 0.42f},
            .legLength = 0.32f,
            .limbRadius = 0.03f,
            .headSize = 0.13f,
            .snout = 0.1f,
            .earLength = 0.18f,
            .coat = coat,
            .belly = Shaded(coat, 1.4f),
            .accent = accent};
}

// The only look that sets hops.
CreatureLook Rabbit() {
    return CreatureLook{.plan = BodyPlan::FourLegged,
                        .family = Family::Rabbit,
                        .size = 0.7f,
                        .torso = {0.16f, 0.16f, 0.22f},
                        .legLength = 0.16f,
                        .limbRadius = 0.05f,
                        .headSize = 0.15f,
                        .snout = 0.05f,
                        .earLength = 0.3f,
                        .tailLength = 0.06f,
                        .coat = Rgb(0x9a7a5e),
                        .belly = white,
                        .accent = blossom,
                        .hump = 0.1f,
                        .hops = true};
}

CreatureLook Panther() {
    return CreatureLook{.plan = BodyPlan::FourLegged,
                        .family = Family::Panther,
                        .size = 1.05f,
                        .torso = {0.16f, 0.17f, 0.5f},
                        .legLength = 0.45f,
                        .limbRadius = 0.05f,
                        .headSize = 0.16f,
                        .snout = 0.08f,
                        .earLength = 0.06f,
                        .tailLength = 0.75f,
                        .coat = Rgb(0x4a4460),
                        .belly = Rgb(0x6e6488),
                        .accent = Rgb(0x9fe05a)};
}

// With the snout and tail this long, much of the animal lies outside the body's hit box, which is
// sized from the torso alone.
CreatureLook Crocodile() {
    return CreatureLook{.plan = BodyPlan::FourLegged,
                        .family = Family::Crocodile,
                        .size = 1.2f,
                        .torso = {0.24f, 0.14f, 0.6f},
                        .legLength = 0.16f,
                        .limbRadius = 0.06f,
                        .headSize = 0.15f,
                        .snout = 0.45f,
                        .earLength = 0,
                        .tailLength = 1.1f,
                        .coat = Rgb(0x4f6e38),
                        .belly = Rgb(0xc9c48a),
                        .accent = Rgb(0xe8d24a)};
}

// The size multiplies everything: the legs come to 0.6 * 2.3 = 1.38 m. The hump of 0.3 bends it
// forward by 13.5 degrees.
CreatureLook Troll() {
    return CreatureLook{.plan = BodyPlan::TwoLegged,
                        .family = Family::Troll,
                        .size = 2.3f,
                        .torso = {0.32f, 0.34f, 0.24f},
                        .legLength = 0.6f,
                        .limbRadius = 0.11f,
                        .headSize = 0.16f,
                        .snout = 0.1f,
                        .earLength = 0.06f,
                        .coat = Rgb(0x7d8f78),
                        .belly = Rgb(0x8a6a48),
                        .accent = bone,
                        .gear = Gear::TreeClub,
                        .hump = 0.3f,
                        .tusks = true};
}

// Entries must stand in the order of TargetID from Boar to SkeletonMiner, with none left out. A
// kind missing in the middle would give every later kind its neighbour's look, and the compiler
// would not object: the array would just end in a default look, which is four-legged and of the
// boar family. One entry too many does not compile.
std::array<CreatureLook, lastCreature - firstCreature + 1> MakeLooks() {
    return {
        Boar(1, Rgb(0x7a5238)),
        Boar(1.7f, Rgb(0x54392c)),
        Rabbit(),
        Wolf(1, Rgb(0x8a8f9a)),
        Wolf(1.6f, Rgb(0x4a4e5c)),
        Panther(),
        Skeleton(Gear::None, Rgb(0x80e0ff)),
        Skeleton(Gear::Bow, Rgb(0x80e0ff)),
        Skeleton(Gear::Staff, violet),
        Skeleton(Gear::Spear, Rgb(0x80e0ff)),
        Skeleton(Gear::SwordAndShield, red),
        Goblin(Gear::None, Rgb(0x7fae3c), hide),
        Goblin(Gear::Club, Rgb(0x6e9a36), Rgb(0x8c5a3a)),
        Goblin(Gear::SwordAndShield, Rgb(0x5e8c34), iron),
        Goblin(Gear::Bow, Rgb(0x86b442), Rgb(0x5e7a3a)),
        Goblin(Gear::Staff, Rgb(0x73a84a), Rgb(0x5a4a8a)),
        Turtle(0.8f, Rgb(0x5d8a4a)),
        Turtle(1.9f, Rgb(0x4b6a5a)),
        Crab(0.6f, Rgb(0xe0603a)),
        Crab(1.3f, Rgb(0xb8452e)),
        Crocodile(),
        Troll(),
        Crab(2.4f, Rgb(0x8e2f3e), 1.9f),
        [] {
            // Goblin gives this gear the copper accent and a size of 0.85, so both are replaced
            // afterwards. The lambda lets that happen in place, which keeps the entry at its
            // position in the list.
            CreatureLook shaman = Goblin(Gear::MaskAndRattle, Rgb(0x8aa844), Rgb(0xa04a3a));
            shaman.size = 0.95f;
            shaman.accent = Rgb(0xffb83a);
            return shaman;
        }(),
        Crawler(Rgb(0x4a3a5e), Rgb(0xff6a4a)),
        Crawler(Rgb(0x3e5a4a), Rgb(0xa8f04a)),
        Skeleton(Gear::Pickaxe, Rgb(0xffc04a)),
    };
}

} // namespace

// The table is static, so the reference stays good for the rest of the run and callers may hold on
// to it.
const CreatureLook& LookOf(TargetID kind) {
    static const auto looks = MakeLooks();
    const int index = static_cast<int>(kind);
    // This must come before the lookup, since a target below firstCreature would give a negative
    // index. Boar itself gives 0.
    Require(index >= firstCreature && index <= lastCreature, "that target is no creature");
    return looks[index - firstCreature];
}

CreatureGait Gait(TargetID kind) {
    const CreatureLook& look = LookOf(kind);
    // Body-deep for most; what lies low in the water floats lower.
    const float depth = (look.legLength + look.torso.y) * look.size;
    // Paces belong to the family and are not scaled by size, so a large wolf runs no faster than a
    // small one. The depth does scale: the boar of size 1 floats at (0.3 + 0.25) * 1 = 0.55, the
    // one of size 1.7 at 0.935.
    switch (look.family) {
    case Family::Rabbit: return {.walkSpeed = 1.6f, .runSpeed = 6, .swimDepth = depth};
    case Family::Turtle: return {.walkSpeed = 0.5f, .runSpeed = 1.3f, .swimDepth = depth * 0.8f};
    case Family::Wolf: return {.walkSpeed = 1.7f, .runSpeed = 6.5f, .swimDepth = depth};
    case Family::Panther: return {.walkSpeed = 1.6f, .runSpeed = 7, .swimDepth = depth};
    case Family::Troll: return {.walkSpeed = 1.3f, .runSpeed = 3.6f, .swimDepth = depth * 0.6f};
    case Family::Crocodile: return {.walkSpeed = 1, .runSpeed = 4.5f, .swimDepth = depth * 0.9f};
    case Family::Crab: return {.walkSpeed = 0.9f, .runSpeed = 2.8f, .swimDepth = depth};
    case Family::Crawler: return {.walkSpeed = 1.4f, .runSpeed = 4.8f, .swimDepth = depth};
    case Family::Boar: return {.walkSpeed = 1.3f, .runSpeed = 5.5f, .swimDepth = depth};
    case Family::Skeleton: return {.walkSpeed = 1.3f, .runSpeed = 4.2f, .swimDepth = depth * 0.7f};
    case Family::Goblin: return {.walkSpeed = 1.4f, .runSpeed = 4.6f, .swimDepth = depth * 0.7f};
    }
    // Each family returns above, so only a value that names no family gets here. The switch has no
    // default, which lets the compiler warn when a new family has no case.
    return {};
}

} // namespace Tolvan
