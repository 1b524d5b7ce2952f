// What sets one kind of creature apart from the others of its body plan: its build, its colours and what it carries.
// The models, the clips and the voices are all made from these few numbers.
#pragma once

#include "engine/core/color.h"
#include "game/world/targets/target_ids.h"

namespace Tolvan {

enum class BodyPlan { FourLegged, TwoLegged, Shelled, ManyLegged };

enum class Gear { None, Bow, Staff, SwordAndShield, Club, Spear, Pickaxe, MaskAndRattle, TreeClub };

enum class Family { Boar, Rabbit, Wolf, Panther, Crocodile, Skeleton, Goblin, Troll, Turtle, Crab, Crawler };

struct CreatureLook {
    BodyPlan plan;
    Family family;
    // Everything below is in metres at a size of 1, and scaled by it.
    float size = 1;
    // Half the torso's width, height and length.
    Vec3 torso{0.2f, 0.2f, 0.4f};
    // From the hip to the ground.
    float legLength = 0.4f;
    float limbRadius = 0.06f;
    float headSize = 0.2f;
    // The snout's length beyond the head, or the nose's.
    float snout = 0.15f;
    float earLength = 0.08f;
    float tailLength = 0.2f;
    Color coat;
    Color belly;
    // Tusks, claws' tips, eyes' glow, the shell's rim: what catches the eye.
    Color accent;
    Gear gear = Gear::None;
    // A shoulder hump for boars and trolls, a bend forward for goblins, a rounder shell.
    float hump = 0;
    bool tusks = false;
    // A rabbit bounds on its hind legs; the others trot.
    bool hops = false;
    // The crab boss's right claw.
    float bigClaw = 1;
};

const CreatureLook& LookOf(TargetID kind);

inline constexpr int firstCreature = static_cast<int>(TargetID::Boar);
inline constexpr int lastCreature = static_cast<int>(TargetID::SkeletonMiner);

} // namespace Tolvan
