/*
 * Makes the shape of one body part at a time for creatures on four legs. FourLeggedPart chooses
 * the builder by the part and by whether the body plan is shelled. The builders join balls, limbs
 * and blades sized from the look's proportions, then paint them, and most pass the result through
 * the maker's Finish. Parts are laid out about their own origin, with z running forward and y up,
 * so legs reach down from the hip and tails run back from the rump. Small additions such as tusks,
 * bristles and teeth depend on the level of detail that the maker reports.
 */
#include "content/creatures/part_maker.h"

namespace Tolvan {
namespace {

using namespace Palette;

Shape QuadTorso(const PartMaker& m) {
    const CreatureLook& look = m.look;
    const Vec3 t = look.torso;
    // The ball is reshaped along its length, with z as the measure of how far forward a point
    // lies.
    Shape torso = m.Ball(t).Warp([t, s = m.s](Vec3 p) {
        // Deeper at the chest than at the haunch.
        const float front = std::clamp(p.z / (t.z * s), -1.0f, 1.0f);
        // At the chest, where front is 1, the body is 1.1 times as wide and 1.12 times as deep; at
        // the haunch, where it is -1, the factors are 0.9 and 0.88. The clamp keeps points at the
        // very ends from going beyond these.
        return Vec3{p.x * (1 + 0.1f * front), p.y * (1 + 0.12f * front), p.z};
    });
    torso.Paint(look.belly, look.coat);
    // A hump of 0.2 gives a ball 0.8 of the torso's height, set 0.45 up, so it tops out at 1.25 of
    // that height, a little forward of the middle. At zero the ball would lie buried in the torso,
    // so none is made.
    if (look.hump > 0)
        torso += m.Ball({t.x * 0.8f, t.y * (0.4f + look.hump * 2), t.z * 0.45f})
                     .Paint(m.Dark(0.85f))
                     .Move(m.At({0, t.y * 0.45f, t.z * 0.3f}));
    if (m.Fine()) {
        // The ruff is wider than the torso is at that point, so it stands out around the neck
        // instead of vanishing inside.
        if (look.family == Family::Wolf)
            torso += m.Ball({t.x * 1.05f, t.y * 1.05f, t.z * 0.35f})
                         .Paint(look.belly, Shaded(look.coat, 1.15f))
                         .Move(m.At({0, 0.02f, t.z * 0.6f}));
        if (look.family == Family::Crocodile && m.form.IsFull())
            torso +=
                Row(6,
                    [&](float at) {
                        return m.Ball({0.05f, 0.05f, 0.07f}).Move(m.At({0, t.y * 0.85f, t.z * (0.8f - 1.6f * at)}));
                    })
                    .Paint(m.Dark(0.7f))
                    .Mirror();
        // The bristles climb with the hump: at 0.2 they sit at 1.27 of the torso's height, just
        // over the hump's top at 1.25. Blades are flat, so they are made two-sided to be seen from
        // either flank.
        if (look.family == Family::Boar)
            torso += Row(4,
                         [&](float at) {
                             return Blade(m.At({0, 0.09f, -0.05f}), 0.08f * m.s)
                                 .Move(m.At({0, t.y * (0.95f + look.hump * 1.6f), t.z * (0.55f - 0.45f * at)}));
                         })
                         .Paint(m.Dark(0.5f))
                         .TwoSided();
    }
    return m.Finish(torso);
}

Shape QuadHead(const PartMaker& m) {
    const CreatureLook& look = m.look;
    // Nearly every measure of the head is a multiple of this, so the face keeps its proportions at
    // any size; only the snout and the ears add lengths of their own.
    const float h = look.headSize;
    const bool croc = look.family == Family::Crocodile;
    Shape head = m.Ball({h * 0.85f, h * (croc ? 0.55f : 0.8f), h})
                     .Paint(look.belly, look.coat)
                     .Move(m.At({0, h * 0.3f, h * 0.6f}));
    // The snout runs on from the face.
    const float snoutRadius = croc ? h * 0.7f : h * 0.5f;
    // The crocodile's snout is flattened after it is built: a root radius of 0.7 head sizes
    // becomes 1.05 across and 0.35 up. The scale also halves the height at which the snout sits.
    head += m.Limb({{{0, h * 0.2f, h * 1.2f}, snoutRadius},
                    {{0, croc ? h * 0.05f : 0, h * 1.3f + look.snout}, snoutRadius * (croc ? 0.75f : 0.7f)}})
                .Scale({croc ? 1.5f : 1, croc ? 0.5f : 1, 1})
                .Paint(Shaded(look.coat, 1.05f));
    // A boar gets a broad flat disc at the end of its snout and a crocodile gets nothing; the
    // others get a small dark nose.
    if (look.family == Family::Boar)
        head += m.Ball({h * 0.36f, h * 0.3f, h * 0.08f}).Paint(blossom).Move(m.At({0, 0, h * 1.35f + look.snout}));
    else if (!croc)
        head += m.Ball({h * 0.14f, h * 0.11f, h * 0.1f}).Paint(gloom).Move(m.At({0, h * 0.05f, h * 1.3f + look.snout}));
    const bool glowing = look.family == Family::Panther || look.family == Family::Wolf;
    head += CreatureEyes(m, {h * 0.45f, h * (croc ? 0.55f : 0.5f), h * 1.05f}, h * 0.12f, glowing ? look.accent : gloom,
                         glowing);
    // Ears are dropped at low detail except on a rabbit. One ear is built on the side of positive
    // x, painted, and only then mirrored. The order matters for the rabbit's inner colour: after
    // mirroring, the whole second ear would pass the test of x being below the limit.
    if (look.earLength > 0 && (m.Fine() || look.family == Family::Rabbit)) {
        const bool floppy = look.family == Family::Boar;
        const bool rabbit = look.family == Family::Rabbit;
        // With a head of 0.2 and ears of 0.1, a floppy tip lies at 0.17, 0.2, 0.14, out to the
        // side and forward, while an upright one stands at 0.1, 0.26, 0.04.
        const Vec3 tip{h * (floppy ? 0.85f : 0.5f), h * 0.8f + look.earLength * (floppy ? 0.4f : 1),
                       h * (floppy ? 0.7f : 0.2f)};
        // A rabbit's ears are broad in the middle, and pink inside.
        head += (rabbit ? m.Limb({{{h * 0.35f, h * 0.8f, h * 0.4f}, h * 0.16f},
                                  {(Vec3{h * 0.35f, h * 0.8f, h * 0.4f} + tip) / 2.0f, h * 0.3f},
                                  {tip, h * 0.08f}})
                              .Scale({1, 1, 0.6f})
                              .Paint(look.coat)
                              .PaintWhere(look.accent, [inner = h * 0.4f * m.s](Vec3 p) { return p.x < inner; })
                        : m.Limb({{{h * 0.4f, h * 0.8f, h * 0.45f}, h * 0.22f}, {tip, h * 0.04f}})
                              .Paint(Shaded(look.coat, 0.9f)))
                    .Mirror();
    }
    // Root and tip sit at 0.6 and 0.7 of the snout's length, so the tusks move forward with a
    // longer snout.
    if (look.tusks && m.Fine())
        head += m.Limb({{{h * 0.42f, -h * 0.05f, h * 1.25f + look.snout * 0.6f}, h * 0.09f},
                        {{h * 0.55f, h * 0.35f, h * 1.3f + look.snout * 0.7f}, h * 0.02f}})
                    .Paint(look.accent)
                    .Mirror();
    if (croc && m.form.IsFull())
        head += Row(5,
                    [&](float at) {
                        return Blade(m.At({0, -0.04f, 0}), 0.03f * m.s)
                            .Turn({0, 90, 0})
                            .Move(m.At({h * 0.6f, -h * 0.02f, h * 1.3f + look.snout * (0.2f + 0.75f * at)}));
                    })
                    .Paint(bone)
                    .TwoSided()
                    .Mirror();
    return m.Finish(head);
}

Shape QuadTail(const PartMaker& m) {
    const CreatureLook& look = m.look;
    const float l = look.tailLength;
    const float r = look.limbRadius;
    switch (look.family) {
    // A rabbit's tail is a fixed tuft that ignores the look's tail length.
    case Family::Rabbit: return m.Ball({0.07f, 0.07f, 0.06f}).Paint(white);
    case Family::Wolf:
        return m.Finish(
            m.Limb(
                 {{{0, 0, 0}, r * 0.8f}, {{0, -l * 0.3f, -l * 0.5f}, r * 1.6f}, {{0, -l * 0.7f, -l * 0.8f}, r * 0.4f}})
                .Paint(Shaded(look.coat, 0.85f), look.belly));
    case Family::Panther:
        // Low from the rump, curling up at its tip.
        return m
            .Limb({{{0, 0, 0}, r * 0.7f},
                   {{0, -l * 0.35f, -l * 0.3f}, r * 0.6f},
                   {{0, -l * 0.5f, -l * 0.65f}, r * 0.55f},
                   {{0, -l * 0.35f, -l * 0.95f}, r * 0.5f},
                   {{0, -l * 0.1f, -l * 1.05f}, r * 0.45f}})
            .Paint(look.coat);
    // The root takes its thickness from the torso rather than from the limbs, so the tail carries
    // on the line of the body before it tapers.
    case Family::Crocodile:
        return m.Finish(m.Limb({{{0, 0, 0}, look.torso.y * 0.8f},
                                {{0, -0.04f, -l * 0.5f}, look.torso.y * 0.5f},
                                {{0, -0.06f, -l}, 0.02f}})
                            .Scale({1.3f, 0.8f, 1})
                            .Paint(look.belly, look.coat));
    default:
        return m
            .Limb(
                {{{0, 0, 0}, r * 0.4f}, {{0, -l * 0.2f, -l * 0.6f}, r * 0.35f}, {{0, -l * 0.7f, -l * 0.8f}, r * 0.2f}})
            .Paint(m.Dark(0.8f));
    }
}

// The side is -1 or 1 and matters only to the splayed legs of a crocodile, which reach outwards;
// the other legs hang straight under the hip and are the same on both sides.
Shape QuadLeg(const PartMaker& m, float side, bool front) {
    const CreatureLook& look = m.look;
    const float l = look.legLength;
    const float r = look.limbRadius * (front ? 1 : 1.1f);
    const bool splayed = look.family == Family::Crocodile;
    // A hopper's back legs have a thick thigh, a knee set well back and a long foot; its front
    // legs are ordinary ones.
    const bool hind = look.hops && !front;
    Shape leg =
        splayed ? m.Limb({{{0, 0, 0}, r * 1.2f},
                          {{side * l * 0.8f, -l * 0.1f, 0.02f}, r},
                          {{side * l * 0.9f, -l + r * 0.5f, 0.06f}, r * 0.8f}})
        : hind
            ? m.Limb(
                  {{{0, 0, 0}, r * 1.8f}, {{0, -l * 0.5f, -l * 0.4f}, r * 1.1f}, {{0, -l + r * 0.5f, 0.1f}, r * 0.8f}})
            : m.Limb({{{0, 0, 0}, r * 1.4f},
                      {{0, -l * 0.5f, front ? 0.01f : -0.03f}, r},
                      {{0, -l + r * 0.6f, 0.02f}, r * 0.75f}});
    // With a leg of 0.5 and a radius of 0.05, the foot's centre is at -0.48 and its half height
    // 0.025, so the sole lies at -0.505, level with the end of the leg but for a hair.
    const Vec3 foot =
        splayed ? Vec3{side * l * 0.9f, -l + r * 0.4f, 0.1f} : Vec3{0, -l + r * 0.4f, hind ? 0.16f : 0.04f};
    const bool hoofed = look.family == Family::Boar;
    leg += m.Ball({r * 1.0f, r * 0.5f, r * (hind ? 2.2f : 1.4f)})
               .Move(m.At(foot))
               .Paint(hoofed ? Shaded(gloom, 2) : m.Dark(0.7f));
    leg.Paint(m.Dark(0.55f), look.coat);
    // The hoof's colour reaches up to 1.2 radii above the leg's end. The foot's top is at 0.9, so
    // the whole foot is covered and a little of the shank with it.
    if (hoofed) leg.PaintWhere(Shaded(gloom, 2.2f), [y = (-l + r * 1.2f) * m.s](Vec3 p) { return p.y < y; });
    return m.Finish(leg);
}

Shape ShellTorso(const PartMaker& m) {
    const CreatureLook& look = m.look;
    const Vec3 t = look.torso;
    // The shell is a dome, a ball cut off at its middle; the wider flat ball added below covers
    // the cut edge as a rim.
    Shape shell =
        m.Ball({t.x, t.y * (1 + look.hump), t.z}).Cut([](Vec3 p) { return p.y < 0; }).Paint(m.Dark(0.75f), look.coat);
    // Stripes take 0.18 of each unit of the slanted sum: a sum of 1.1 is painted and 1.2 is not.
    // Without the absolute value, fmod would give negative results on one half, and all of that
    // half would be painted. Widths are not shares of the shell, so a larger shell shows more
    // stripes, not broader ones.
    if (m.Fine())
        shell.PaintWhere(Shaded(look.accent, 0.7f),
                         [](Vec3 p) { return std::fmod(std::abs(p.x * 7 + p.z * 5), 1.0f) < 0.18f; });
    shell += m.Ball({t.x * 1.08f, t.y * 0.25f, t.z * 1.08f}).Paint(look.accent);
    shell += m.Ball({t.x * 0.92f, t.y * 0.35f, t.z * 0.95f}).Paint(look.belly).Move(m.At({0, -t.y * 0.2f, 0}));
    // Only shells of a size above 1.2 carry the row of spikes along the ridge.
    if (look.size > 1.2f && m.Fine())
        shell += Row(3,
                     [&](float at) {
                         return Blade(m.At({0, 0.12f, 0}), 0.14f * m.s)
                             .Move(m.At({0, t.y * (1 + look.hump) * 0.97f, t.z * (0.45f - 0.9f * at)}));
                     })
                     .Paint(look.accent)
                     .TwoSided();
    return m.Finish(shell, 0.05f);
}

Shape ShellHead(const PartMaker& m) {
    const CreatureLook& look = m.look;
    const float h = look.headSize;
    // The neck starts one head size behind the part's origin, so it reaches back towards the shell
    // instead of beginning at the joint.
    Shape head = m.Limb({{{0, 0, -h}, h * 0.55f}, {{0, h * 0.2f, h * 0.5f}, h * 0.5f}}).Paint(look.belly);
    head += m.Ball({h * 0.7f, h * 0.6f, h * 0.9f})
                .Paint(look.belly, Shaded(look.belly, 1.1f))
                .Move(m.At({0, h * 0.4f, h * 1.0f}));
    head += CreatureEyes(m, {h * 0.42f, h * 0.6f, h * 1.4f}, h * 0.13f, gloom, false);
    return m.Finish(head);
}

Shape Flipper(const PartMaker& m, float side, bool front) {
    const CreatureLook& look = m.look;
    const float l = look.legLength;
    const float spread = front ? 1.6f : 1.1f;
    // For a right flipper with a leg length of 0.2, the front paddle's centre is at 0.16, -0.13,
    // 0.06, and the back one's at 0.11, -0.13, -0.04: the front pair is spread wider and swept
    // forward, the back pair trails.
    const Vec3 paddle{side * l * spread * 0.5f, -l * 0.65f, front ? l * 0.3f : -l * 0.2f};
    // A stout limb out from under the shell, so that the flipper does not hang loose beside it.
    Shape flipper = m.Limb({{{0, l * 0.3f, 0}, l * 0.4f}, {paddle * 0.8f, l * 0.3f}});
    // The half width of 0.6 is more than the centre's offset of 0.5, so the paddle overlaps the
    // hip and joins the limb.
    flipper += m.Ball({l * spread * 0.6f, l * 0.3f, l * 0.55f}).Move(m.At(paddle));
    return m.Finish(flipper.Paint(Shaded(look.belly, 0.75f), look.belly));
}

} // namespace

Shape FourLeggedPart(const PartMaker& m, CreaturePart part) {
    const CreatureLook& look = m.look;
    const bool shelled = look.plan == BodyPlan::Shelled;
    using enum CreaturePart;
    switch (part) {
    case Torso: return shelled ? ShellTorso(m) : QuadTorso(m);
    case Head: return shelled ? ShellHead(m) : QuadHead(m);
    case Tail:
        return shelled ? m.Limb({{{0, 0, 0}, 0.05f}, {{0, -0.03f, -look.tailLength}, 0.01f}}).Paint(look.belly)
                       : QuadTail(m);
    case LegFrontLeft: return shelled ? Flipper(m, -1, true) : QuadLeg(m, -1, true);
    case LegFrontRight: return shelled ? Flipper(m, 1, true) : QuadLeg(m, 1, true);
    case LegBackLeft: return shelled ? Flipper(m, -1, false) : QuadLeg(m, -1, false);
    case LegBackRight: return shelled ? Flipper(m, 1, false) : QuadLeg(m, 1, false);
    // Parts that a four-legged body does not have come back as an empty shape.
    default: return {};
    }
}

} // namespace Tolvan
