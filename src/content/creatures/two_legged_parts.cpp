/*
 * Builds the shapes of a two-legged creature one part at a time: TwoLeggedPart picks a builder,
 * which reads the creature's look from the PartMaker, joins painted pieces into one Shape and
 * returns it. Nothing is kept between calls, so parts can be asked for in any order. Each body
 * part is modelled round its own joint at the origin, with y up and z towards the front. Sizes
 * given to m.Limb, m.Ball and m.At are unscaled, while Lathe, Tube, Rod and Plank take sizes
 * already multiplied by m.s.
 */
#include "content/creatures/part_maker.h"

namespace Tolvan {
namespace {

using namespace Palette;

// The hips are at the origin and the shoulders near t.y * 2, so the closing Turn bends the whole
// back from the hips. The lean is in degrees: a hump of 0.4 gives 18.
Shape BipedTorso(const PartMaker& m, const Frame& frame) {
    const CreatureLook& look = m.look;
    const Vec3 t = look.torso;
    const float lean = look.hump * 45;
    Shape torso;
    if (look.family == Family::Skeleton) {
        torso += m.Limb({{{0, 0, 0}, 0.035f}, {{0, t.y * 2, -0.02f}, 0.03f}}).Paint(Shaded(bone, 0.85f));
        // Ribs round a hollow chest, which from further off is only a pale cage.
        if (m.form.IsFull()) {
            torso +=
                m.Ball({t.x * 0.7f, t.y * 0.55f, t.z * 0.8f}).Move(m.At({0, t.y * 1.3f, 0})).Paint(Shaded(gloom, 3));
            for (const float rib : {0.95f, 1.25f, 1.55f}) {
                // Ribs are widest near 1.3 and shrink away from it: those at 0.95, 1.25 and 1.55
                // get 0.84, 1.02 and 0.9 of t.x. The Scale below then squashes the round ring to
                // the chest's depth, so t.x must not be zero.
                const float r = t.x * (1.05f - std::abs(rib - 1.3f) * 0.6f) * m.s;
                torso += Lathe({{r, -0.012f * m.s}, {r + 0.012f * m.s, 0}, {r, 0.012f * m.s}}, 8, Ends::Open)
                             .Scale({1, 1, t.z / t.x})
                             .Move(m.At({0, t.y * rib, 0}))
                             .Paint(bone);
            }
        } else {
            torso += m.Ball({t.x * 0.85f, t.y * 0.6f, t.z}).Move(m.At({0, t.y * 1.3f, 0.01f})).Paint(bone);
        }
        torso += m.Ball({t.x * 0.7f, t.y * 0.22f, t.z * 0.8f}).Paint(Shaded(bone, 0.9f));
        torso += m.Ball({t.x * 1.1f, 0.04f, 0.05f}).Move(m.At({0, t.y * 1.85f, 0})).Paint(bone);
    } else {
        // Centre and half-height are both t.y, so the ball rests on the hips and ends at t.y * 2,
        // where the skeleton's spine ends too.
        torso += m.Ball({t.x, t.y, t.z}).Move(m.At({0, t.y, 0})).Paint(look.coat, Shaded(look.coat, 1.1f));
        // A pot belly and a loincloth; the troll's goes with a hunched back.
        torso += m.Ball({t.x * 0.85f, t.y * 0.6f, t.z * 0.7f})
                     .Move(m.At({0, t.y * 0.6f, t.z * 0.45f}))
                     .Paint(Shaded(look.coat, 1.15f));
        torso += m.Ball({t.x * 1.05f, t.y * 0.35f, t.z * 1.05f})
                     .Move(m.At({0, t.y * 0.1f, 0}))
                     .Paint(Shaded(look.belly, 0.8f), look.belly);
        // The hump reaches back 0.5 + 0.7 = 1.2 of t.z, past the body's 1.0, just as the belly
        // reaches 1.15 in front.
        if (look.family == Family::Troll)
            torso += m.Ball({t.x * 0.9f, t.y * 0.6f, t.z * 0.7f})
                         .Move(m.At({0, t.y * 1.7f, -t.z * 0.5f}))
                         .Paint(m.Dark(0.85f));
        // Radii of 1.08 keep the breastplate outside the coat; equal ones would let the two
        // surfaces cut through each other.
        if (look.gear == Gear::SwordAndShield && m.Fine())
            torso +=
                m.Ball({t.x * 1.08f, t.y * 0.5f, t.z * 1.08f}).Move(m.At({0, t.y * 1.3f, 0})).Paint(Shaded(iron, 1.2f));
    }
    (void)frame;
    return m.Finish(torso.Turn({lean, 0, 0}));
}

// The neck is at the origin. Pieces are sized as shares of headSize, but snout and earLength add
// lengths of their own. A skeleton returns from its own branch, so the ears, tusks, mask and
// second helmet further down never apply to it.
Shape BipedHead(const PartMaker& m) {
    const CreatureLook& look = m.look;
    const float h = look.headSize;
    Shape head;
    if (look.family == Family::Skeleton) {
        head += m.Ball({h * 0.8f, h * 0.85f, h * 0.9f}).Move(m.At({0, h, 0})).Paint(bone);
        head += m.Ball({h * 0.6f, h * 0.3f, h * 0.6f}).Move(m.At({0, h * 0.3f, h * 0.25f})).Paint(Shaded(bone, 0.9f));
        head += CreatureEyes(m, {h * 0.32f, h * 1.0f, h * 0.72f}, h * 0.2f, gloom, false);
        // The accent pair shares the height and spacing of the gloom pair, but is smaller and set
        // h * 0.1 further forward, so that it reads as a point inside a dark socket.
        head += CreatureEyes(m, {h * 0.32f, h * 1.0f, h * 0.82f}, h * 0.08f, look.accent, true);
        // The helmet is cut to a dome before it is moved, while zero is still the ball's own
        // middle. After the move its lowest point would be at h * 0.65, and the test would find
        // nothing to cut.
        if (look.gear == Gear::SwordAndShield || look.gear == Gear::Pickaxe)
            head += m.Ball({h * 0.95f, h * 0.55f, h})
                        .Cut([](Vec3 p) { return p.y < 0; })
                        .Move(m.At({0, h * 1.2f, 0}))
                        .Paint(look.gear == Gear::Pickaxe ? Shaded(gold, 0.85f) : Shaded(iron, 1.3f));
        if (look.gear == Gear::Staff)
            head += m.Limb({{{0, h * 1.6f, 0}, h * 0.8f}, {{0, h * 2.8f, -h * 0.4f}, h * 0.05f}})
                        .Paint(Shaded(violet, 0.6f));
        return head;
    }
    const bool troll = look.family == Family::Troll;
    head += m.Ball({h, h * 0.9f, h * 0.9f}).Move(m.At({0, h * 0.9f, 0})).Paint(look.coat, Shaded(look.coat, 1.1f));
    // Only the tip moves with the snout: a headSize of 0.2 and a snout of 0.1 put it at 0.16 +
    // 0.16 = 0.32 in front of the neck.
    head += m.Limb({{{0, h * 0.8f, h * 0.7f}, h * 0.22f}, {{0, h * 0.6f, h * 0.8f + look.snout * 1.6f}, h * 0.06f}})
                .Paint(Shaded(look.coat, 1.1f));
    head += CreatureEyes(m, {h * 0.4f, h * 1.05f, h * 0.72f}, h * 0.16f, troll ? gloom : yellow, !troll);
    // Without this test an earLength of zero would still leave a stub, from h * 0.8 to h * 0.9.
    // One ear is described, and Mirror supplies the other; the tusks work the same way.
    if (look.earLength > 0)
        head += m.Limb({{{h * 0.8f, h, 0}, h * 0.22f}, {{h * 0.9f + look.earLength, h * 1.25f, -h * 0.2f}, h * 0.03f}})
                    .Paint(Shaded(look.coat, 0.9f))
                    .Mirror();
    if (look.tusks)
        head += m.Limb({{{h * 0.4f, h * 0.35f, h * 0.7f}, h * 0.12f}, {{h * 0.5f, h * 0.9f, h * 0.9f}, h * 0.03f}})
                    .Paint(bone)
                    .Mirror();
    if (look.gear == Gear::MaskAndRattle) {
        // The outline is in unscaled units, so it is scaled before it is moved. The other order
        // would scale the offset twice, since m.At has already done so.
        head += Slab({{-h, 0}, {h, 0}, {h * 0.8f, h * 1.6f}, {0, h * 2.1f}, {-h * 0.8f, h * 1.6f}}, 0.04f)
                    .Scale(m.s)
                    .Move(m.At({0, h * 0.2f, h * 0.95f}))
                    .Paint(Shaded(wood, 1.1f));
        // The mask stands at h * 0.95 and hides the head's own eyes at h * 0.72, so it has a pair
        // of its own in front of it.
        head += CreatureEyes(m, {h * 0.4f, h * 1.1f, h * 1.0f}, h * 0.15f, look.accent, true);
        head += m.Ball({h * 0.12f, h * 0.5f, h * 0.06f}).Move(m.At({0, h * 0.9f, h * 1.02f})).Paint(red);
        head +=
            Around(
                3,
                [&](int i) {
                    // Subtracting 1 centres the fan: indices 0, 1 and 2 roll the feathers by -25,
                    // 0 and 25 degrees.
                    return Blade(m.At({0, h * 3.2f, 0}), 0.12f * m.s).Turn({0, 0, static_cast<float>(i - 1) * 25.0f});
                })
                .Move(m.At({0, 0, -h * 0.2f}))
                .Paint(orange)
                .TwoSided();
    }
    if (look.gear == Gear::SwordAndShield)
        head += m.Ball({h * 1.05f, h * 0.6f, h})
                    .Cut([](Vec3 p) { return p.y < 0; })
                    .Move(m.At({0, h * 1.3f, 0}))
                    .Paint(iron);
    return m.Finish(head);
}

Shape BipedArm(const PartMaker& m, const Frame& frame, float side) {
    const CreatureLook& look = m.look;
    // The frame's length is already at the creature's scale, and m.Limb will scale again, so it is
    // divided out first: 0.6 at a scale of 1.2 becomes 0.5 here and 0.6 again in the shape. The
    // scale must not be zero.
    const float a = frame.armLength / m.s;
    const float r = look.limbRadius;
    const bool bony = look.family == Family::Skeleton;
    // The shoulder is at the origin and the arm hangs down from it. Side is -1 or 1 and pushes the
    // elbow outwards by half a limb radius, so the two arms bow away from the body.
    Shape arm = m.Limb({{{0, 0, 0}, r * (bony ? 1.3f : 1.2f)},
                        {{side * r * 0.5f, -a * 0.5f, 0}, r * (bony ? 0.7f : 0.9f)},
                        {{side * r * 0.3f, -a, 0.04f}, r * 0.8f}})
                    .Paint(look.coat);
    arm +=
        m.Ball({r * 1.4f, r * 1.5f, r * 1.4f}).Move(m.At({side * r * 0.3f, -a, 0.04f})).Paint(Shaded(look.coat, 0.85f));
    if (bony && m.Fine())
        arm += m.Ball({r * 1.1f, r * 1.1f, r * 1.1f})
                   .Move(m.At({side * r * 0.5f, -a * 0.5f, 0}))
                   .Paint(Shaded(bone, 0.9f));
    return m.Finish(arm);
}

Shape ThighShape(const PartMaker& m, const Frame& frame) {
    // Thigh and shin each take half the leg and start at their own joint, so the shin has to be
    // hung at the thigh's lower end. ShinShape must split the length the same way or the knee
    // comes apart.
    const float half = frame.legLength / 2 / m.s;
    const float r = m.look.limbRadius;
    return m.Finish(m.Limb({{{0, 0, 0}, r * 1.4f}, {{0, -half, 0.01f}, r}})
                        .Paint(Shaded(m.look.belly, 0.9f), m.look.family == Family::Skeleton ? bone : m.look.belly));
}

Shape ShinShape(const PartMaker& m, const Frame& frame) {
    const float half = frame.legLength / 2 / m.s;
    const float r = m.look.limbRadius;
    Shape shin = m.Limb({{{0, 0, 0}, r * 1.05f}, {{0, -half + r, -0.01f}, r * 0.8f}});
    // The shin stops one radius short to leave room for the foot, whose sole ends at -half - r *
    // 0.1. The foot runs from r * 1.2 behind the ankle to r * 3.6 in front.
    shin += m.Ball({r * 1.3f, r * 0.8f, r * 2.4f}).Move(m.At({0, -half + r * 0.7f, r * 1.2f}));
    return m.Finish(shin.Paint(Shaded(m.look.coat, 0.55f), m.look.coat));
}

// Asked once for each hand; a hand that holds nothing gets an empty shape. The bow belongs to the
// off hand, sword and shield fill both, and the rest go in the main hand. The grip is near the
// origin, and pieces built along z are tilted about it by the last Turn.
Shape Weapon(const PartMaker& m, bool offHand) {
    const CreatureLook& look = m.look;
    const float s = m.s;
    Shape gear;
    const auto rod = [&](Vec3 from, Vec3 to, float radius) { return m.Limb({{from, radius}, {to, radius * 0.9f}}); };
    switch (look.gear) {
    case Gear::Bow:
        if (!offHand) return gear;
        gear += Tube({{{0, -0.55f * s, 0.02f}, 0.02f * s},
                      {{0, -0.2f * s, 0.16f * s}, 0.028f * s},
                      {{0, 0.2f * s, 0.16f * s}, 0.028f * s},
                      {{0, 0.55f * s, 0.02f}, 0.02f * s}},
                     4, Ends::Both)
                    .Paint(Shaded(wood, 0.8f));
        gear += Rod({0, -0.54f * s, 0.02f}, {0, 0.54f * s, 0.02f}, 0.005f * s, 3).Paint(canvas);
        return gear.Move({0, 0, 0.03f * s});
    case Gear::Staff:
        if (offHand) return gear;
        gear += rod({0, -0.6f, 0}, {0, 0.85f, 0}, 0.025f).Paint(Shaded(darkWood, 1.1f));
        gear += m.Ball({0.07f, 0.09f, 0.07f}).Move({0, 0.95f * s, 0}).Paint(look.accent).Glow(1);
        return gear.Move({0, 0, 0.06f * s});
    case Gear::SwordAndShield:
        // The shield is turned on a lathe lying flat, then stood on edge. PaintTops has to come
        // before the Turn, while the shield's face still points up; afterwards it would colour the
        // upper rim instead.
        if (offHand)
            return Lathe({{0, 0}, {0.26f * s, 0.02f * s}, {0.25f * s, 0.05f * s}, {0, 0.07f * s}}, m.form.Pick(8, 6, 4))
                .Paint(Shaded(look.family == Family::Skeleton ? iron : darkWood, 1.1f))
                .PaintTops(look.family == Family::Skeleton ? red : Shaded(iron, 1.3f), 0.9f)
                .Turn({0, 0, -90})
                .Move({-0.04f * s, 0, 0});
        gear += rod({0, 0, -0.08f}, {0, 0, 0.06f}, 0.02f).Paint(darkWood);
        gear += m.Ball({0.12f, 0.02f, 0.02f}).Move({0, 0, 0.07f * s}).Paint(gold);
        gear += Plank({0, 0, 0.08f * s}, {0, 0, 0.8f * s}, 0.1f * s, 0.02f * s).Paint(steel);
        return gear.Turn({-20, 0, 0});
    case Gear::Club:
    case Gear::TreeClub: {
        if (offHand) return gear;
        // Both clubs share one outline stretched by this length, so the swelling at l * 0.6 falls
        // at 0.66 on the long one and 0.42 on the short one, while the thickness stays the same.
        const float l = look.gear == Gear::TreeClub ? 1.1f : 0.7f;
        gear += m.Limb({{{0, 0, -0.08f}, 0.03f}, {{0, 0, l * 0.6f}, 0.06f}, {{0, 0.02f, l}, 0.1f}})
                    .Paint(Shaded(wood, 0.75f), Shaded(wood, 1.0f));
        if (m.Fine())
            gear += Row(3,
                        [&](float at) {
                            return Blade(m.At({0.12f, 0, 0}), 0.05f * s)
                                .Turn({0, 0, -90})
                                .Move(m.At({0, 0, l * (0.7f + 0.25f * at)}));
                        })
                        .Paint(look.gear == Gear::TreeClub ? bone : rock)
                        .Mirror();
        return gear.Turn({-60, 0, 0});
    }
    case Gear::Spear:
        if (offHand) return gear;
        gear += rod({0, 0, -0.7f}, {0, 0, 0.9f}, 0.022f).Paint(Shaded(wood, 0.8f));
        gear += Lump(Vec3{0.05f, 0.02f, 0.16f} * s, 4, 1).Move({0, 0, 1.02f * s}).Paint(steel);
        return gear.Turn({-20, 0, 0});
    case Gear::Pickaxe:
        if (offHand) return gear;
        gear += rod({0, 0, -0.1f}, {0, 0, 0.7f}, 0.025f).Paint(wood);
        gear += m.Limb({{{0, -0.28f, 0.7f}, 0.015f}, {{0, 0, 0.72f}, 0.04f}, {{0, 0.28f, 0.66f}, 0.015f}}).Paint(iron);
        return gear.Turn({-60, 0, 0});
    case Gear::MaskAndRattle:
        if (offHand) return gear;
        gear += rod({0, 0, -0.05f}, {0, 0, 0.25f}, 0.015f).Paint(darkWood);
        // The pieces overlap so that no gap shows: the handle ends at 0.25, inside a ball that
        // spans 0.23 to 0.41, and the tip begins at 0.38.
        gear += m.Ball({0.07f, 0.07f, 0.09f}).Move({0, 0, 0.32f * s}).Paint(Shaded(straw, 0.9f));
        gear += m.Ball({0.04f, 0.04f, 0.04f}).Move({0, 0, 0.42f * s}).Paint(look.accent).Glow(0.6f);
        return gear.Turn({-50, 0, 0});
    case Gear::None: return gear;
    }
    return gear;
}

} // namespace

Shape TwoLeggedPart(const PartMaker& m, const Frame& frame, CreaturePart part) {
    using enum CreaturePart;
    switch (part) {
    case Torso: return BipedTorso(m, frame);
    case Head: return BipedHead(m);
    case ArmLeft: return BipedArm(m, frame, -1);
    case ArmRight: return BipedArm(m, frame, 1);
    case Thigh: return ThighShape(m, frame);
    case Shin: return ShinShape(m, frame);
    case HandGear: return Weapon(m, false);
    case OffHandGear: return Weapon(m, true);
    // A part that this body plan does not build yields an empty shape rather than an error.
    default: return {};
    }
}

} // namespace Tolvan
