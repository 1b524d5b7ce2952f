/*
 * Shapes the parts of six-legged creatures, one part for each call to ManyLeggedPart, which picks
 * the builder and tells it the side and the pair. The family in the look decides between two
 * builds of torso, head and claw, while the legs are shared. Measures are written unscaled: Ball
 * and Limb multiply by the creature's size themselves, but an offset given to Move must go through
 * At first.
 */
#include "content/creatures/part_maker.h"

namespace Tolvan {
namespace {

using namespace Palette;

Shape CrabTorso(const PartMaker& m) {
    const CreatureLook& look = m.look;
    const Vec3 t = look.torso;
    Shape torso;
    if (look.family == Family::Crab) {
        // The warp tilts the shell by raising points in proportion to how far forward they lie:
        // one at z 0.4 goes up by 0.06, one at -0.4 down by as much.
        torso += m.Ball(t).Paint(look.belly, look.coat).Warp([](Vec3 p) { return Vec3{p.x, p.y + 0.15f * p.z, p.z}; });
        // The blades run from 0.6 of the torso's half length in front to 0.6 behind, moving
        // inwards as they go, and are left out from afar.
        if (m.Fine())
            torso += Row(4,
                         [&](float at) {
                             return Blade(m.At({t.x * (0.95f - at * 0.2f), t.y * 0.2f, 0}), 0.05f * m.s)
                                 .Turn({0, 0, -80})
                                 .Move(m.At({0, 0, t.z * (0.6f - at * 1.2f)}));
                         })
                         .Paint(look.accent)
                         .TwoSided()
                         .Mirror();
    } else {
        torso += m.Ball({t.x * 0.8f, t.y, t.z * 0.6f}).Move(m.At({0, 0, t.z * 0.2f})).Paint(look.belly, look.coat);
        // Two smaller balls follow the front one. Along z they cover -0.6 to 0 and -0.95 to -0.35
        // of the half length, and the front one begins at -0.4, so they overlap without a gap.
        for (const float z : {-0.3f, -0.65f})
            torso += m.Ball({t.x * (0.9f + z * 0.3f), t.y * 0.8f, t.z * 0.3f})
                         .Move(m.At({0, t.y * 0.15f, t.z * z}))
                         .Paint(look.belly, Shaded(look.coat, 0.9f));
    }
    return m.Finish(torso);
}

Shape CrabHead(const PartMaker& m) {
    const CreatureLook& look = m.look;
    const float h = look.headSize;
    Shape head;
    if (look.family == Family::Crab) {
        head += m.Limb({{{h * 1.2f, 0, 0}, h * 0.25f}, {{h * 1.4f, h * 2.4f, h * 0.3f}, h * 0.18f}})
                    .Paint(look.coat)
                    .Mirror();
        // The ball's centre lies just beyond the stalk's end and its radius covers that end, so no
        // gap shows.
        head +=
            m.Ball({h * 0.5f, h * 0.5f, h * 0.5f}).Move(m.At({h * 1.4f, h * 2.6f, h * 0.35f})).Paint(gloom).Mirror();
        return head;
    }
    head += m.Ball({h * 0.9f, h * 0.7f, h}).Move(m.At({0, 0, h * 0.6f})).Paint(look.coat);
    head += CreatureEyes(m, {h * 0.45f, h * 0.35f, h * 1.3f}, h * 0.16f, look.accent, true);
    // The length is added both upwards and forwards, so the feelers slant ahead; a length of zero
    // leaves them out.
    if (look.earLength > 0)
        head += m.Limb({{{h * 0.3f, h * 0.5f, h * 1.2f}, h * 0.08f},
                        {{h * 0.8f, h * 1.2f + look.earLength, h * 1.6f + look.earLength}, h * 0.02f}})
                    .Paint(m.Dark(0.8f))
                    .Mirror();
    return m.Finish(head);
}

Shape CrabLeg(const PartMaker& m, const Frame& frame, float side, int pair) {
    const CreatureLook& look = m.look;
    const float l = look.legLength;
    // The frame's height is already scaled and Limb will scale again, so the size is divided out
    // here. A height of 0.6 at size 2 becomes 0.3, and Limb brings it back to 0.6.
    const float down = frame.bodyHeight / m.s;
    // Pairs 0, 1 and 2 give 0.35, 0 and -0.35 of the leg length: the first foot reaches forward,
    // the middle one straight out and the last one back.
    const float splay = static_cast<float>(1 - pair) * 0.35f * l;
    const float r = look.limbRadius;
    Shape leg = m.Limb({{{0, 0, 0}, r * 1.2f},
                        {{side * l * 0.8f, l * 0.45f, splay * 0.7f}, r},
                        {{side * l * 1.3f, -down + 0.01f, splay}, r * 0.35f}});
    return m.Finish(leg.Paint(m.Dark(0.6f), look.coat));
}

// Only the claw on the positive side grows by bigClaw, in length and thickness alike. A crawler
// gets a short hook of fixed measures instead, bent towards the middle, and neither leg length nor
// bigClaw changes it.
Shape Claw(const PartMaker& m, float side) {
    const CreatureLook& look = m.look;
    const float l = look.legLength * (side > 0 ? look.bigClaw : 1);
    Shape claw;
    if (look.family == Family::Crawler) {
        claw += m.Limb({{{0, 0, 0}, 0.025f}, {{side * -0.05f, -0.02f, 0.12f}, 0.012f}}).Paint(look.accent);
        return claw;
    }
    const float r = look.limbRadius * (side > 0 ? look.bigClaw : 1);
    claw += m.Limb({{{0, 0, 0}, r},
                    {{side * l * 0.5f, l * 0.2f, l * 0.5f}, r * 1.1f},
                    {{side * l * 0.4f, l * 0.25f, l * 0.9f}, r * 1.2f}})
                .Paint(look.coat);
    // The ball spans 0.8 to 1.7 of the length along z, so it hides the arm's end at 0.9 and the
    // roots of both fingers at 1.4.
    claw += m.Ball({r * 2.2f, r * 1.6f, l * 0.45f})
                .Move(m.At({side * l * 0.4f, l * 0.25f, l * 1.25f}))
                .Paint(look.coat, Shaded(look.coat, 1.15f));
    claw += m.Limb({{{side * l * 0.45f, l * 0.2f, l * 1.4f}, r * 0.9f},
                    {{side * l * 0.42f, l * 0.16f, l * 1.95f}, r * 0.2f}})
                .Paint(look.accent);
    claw += m.Limb({{{side * l * 0.35f, l * 0.32f, l * 1.4f}, r * 0.7f},
                    {{side * l * 0.3f, l * 0.4f, l * 1.85f}, r * 0.2f}})
                .Paint(look.accent);
    return m.Finish(claw);
}

} // namespace

Shape ManyLeggedPart(const PartMaker& m, const Frame& frame, CreaturePart part) {
    using enum CreaturePart;
    // Subtracting the first leg's value gives a pair of 0 to 2, which needs the three legs of a
    // side to stay consecutive in the enum. A part that this body does not have yields an empty
    // shape.
    switch (part) {
    case Torso: return CrabTorso(m);
    case Head: return CrabHead(m);
    case LegLeft1:
    case LegLeft2:
    case LegLeft3: return CrabLeg(m, frame, -1, static_cast<int>(part) - static_cast<int>(LegLeft1));
    case LegRight1:
    case LegRight2:
    case LegRight3: return CrabLeg(m, frame, 1, static_cast<int>(part) - static_cast<int>(LegRight1));
    case ClawLeft: return Claw(m, -1);
    case ClawRight: return Claw(m, 1);
    default: return {};
    }
}

} // namespace Tolvan
