#include "content/creatures/creature_parts.h"

#include "content/shapes/palette.h"
#include "content/shapes/parts.h"

namespace Tolvan {
namespace {

using namespace Palette;

struct Maker {
    const CreatureLook& look;
    Form form;
    float s = look.size;

    Shape Ball(Vec3 radii) const { return Lump(radii * s, form.Pick(8, 6, 4), form.Pick(3, 2, 1)); }
    Shape Limb(std::vector<Joint> spine) const {
        for (Joint& joint : spine) joint.position *= s, joint.radius *= s;
        return Tube(spine, form.Pick(6, 4, 3), Ends::Both);
    }
    Vec3 At(Vec3 metres) const { return metres * s; }
    bool Fine() const { return !form.IsDistant(); }
    Shape Finish(Shape shape, float mottle = 0.07f) const {
        if (Fine()) shape.Mottle(mottle, 2);
        return shape;
    }
    Color Dark(float amount = 0.6f) const { return Shaded(look.coat, amount); }
};

Shape Eyes(const Maker& m, Vec3 at, float radius, Color color, bool glowing) {
    // Too small to see from afar.
    if (m.form.IsDistant()) return {};
    Shape eye = m.Ball({radius, radius, radius * 0.7f}).Paint(color).Move(m.At(at));
    if (glowing) eye.Glow(0.8f);
    return eye.Mirror();
}

// --- Four legs -------------------------------------------------------------------------------------------------

Shape QuadTorso(const Maker& m) {
    const CreatureLook& look = m.look;
    const Vec3 t = look.torso;
    Shape torso = m.Ball(t).Warp([t, s = m.s](Vec3 p) {
        // Deeper at the chest than at the haunch.
        const float front = std::clamp(p.z / (t.z * s), -1.0f, 1.0f);
        return Vec3{p.x * (1 + 0.1f * front), p.y * (1 + 0.12f * front), p.z};
    });
    torso.Paint(look.belly, look.coat);
    if (look.hump > 0)
        torso += m.Ball({t.x * 0.8f, t.y * (0.4f + look.hump * 2), t.z * 0.45f})
                     .Paint(m.Dark(0.85f))
                     .Move(m.At({0, t.y * 0.45f, t.z * 0.3f}));
    if (m.Fine()) {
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

Shape QuadHead(const Maker& m) {
    const CreatureLook& look = m.look;
    const float h = look.headSize;
    const bool croc = look.family == Family::Crocodile;
    Shape head = m.Ball({h * 0.85f, h * (croc ? 0.55f : 0.8f), h})
                     .Paint(look.belly, look.coat)
                     .Move(m.At({0, h * 0.3f, h * 0.6f}));
    // The snout runs on from the face.
    const float snoutRadius = croc ? h * 0.7f : h * 0.5f;
    head += m.Limb({{{0, h * 0.2f, h * 1.2f}, snoutRadius},
                    {{0, croc ? h * 0.05f : 0, h * 1.3f + look.snout}, snoutRadius * (croc ? 0.75f : 0.7f)}})
                .Scale({croc ? 1.5f : 1, croc ? 0.5f : 1, 1})
                .Paint(Shaded(look.coat, 1.05f));
    if (look.family == Family::Boar)
        head += m.Ball({h * 0.36f, h * 0.3f, h * 0.08f}).Paint(blossom).Move(m.At({0, 0, h * 1.35f + look.snout}));
    else if (!croc)
        head += m.Ball({h * 0.14f, h * 0.11f, h * 0.1f}).Paint(gloom).Move(m.At({0, h * 0.05f, h * 1.3f + look.snout}));
    const bool glowing = look.family == Family::Panther || look.family == Family::Wolf;
    head +=
        Eyes(m, {h * 0.45f, h * (croc ? 0.55f : 0.5f), h * 1.05f}, h * 0.12f, glowing ? look.accent : gloom, glowing);
    if (look.earLength > 0 && (m.Fine() || look.family == Family::Rabbit)) {
        const bool floppy = look.family == Family::Boar;
        const bool rabbit = look.family == Family::Rabbit;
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

Shape QuadTail(const Maker& m) {
    const CreatureLook& look = m.look;
    const float l = look.tailLength;
    const float r = look.limbRadius;
    switch (look.family) {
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

Shape QuadLeg(const Maker& m, float side, bool front) {
    const CreatureLook& look = m.look;
    const float l = look.legLength;
    const float r = look.limbRadius * (front ? 1 : 1.1f);
    const bool splayed = look.family == Family::Crocodile;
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
    const Vec3 foot =
        splayed ? Vec3{side * l * 0.9f, -l + r * 0.4f, 0.1f} : Vec3{0, -l + r * 0.4f, hind ? 0.16f : 0.04f};
    const bool hoofed = look.family == Family::Boar;
    leg += m.Ball({r * 1.0f, r * 0.5f, r * (hind ? 2.2f : 1.4f)})
               .Move(m.At(foot))
               .Paint(hoofed ? Shaded(gloom, 2) : m.Dark(0.7f));
    leg.Paint(m.Dark(0.55f), look.coat);
    if (hoofed) leg.PaintWhere(Shaded(gloom, 2.2f), [y = (-l + r * 1.2f) * m.s](Vec3 p) { return p.y < y; });
    return m.Finish(leg);
}

// --- Shell -----------------------------------------------------------------------------------------------------

Shape ShellTorso(const Maker& m) {
    const CreatureLook& look = m.look;
    const Vec3 t = look.torso;
    Shape shell =
        m.Ball({t.x, t.y * (1 + look.hump), t.z}).Cut([](Vec3 p) { return p.y < 0; }).Paint(m.Dark(0.75f), look.coat);
    if (m.Fine())
        shell.PaintWhere(Shaded(look.accent, 0.7f),
                         [](Vec3 p) { return std::fmod(std::abs(p.x * 7 + p.z * 5), 1.0f) < 0.18f; });
    shell += m.Ball({t.x * 1.08f, t.y * 0.25f, t.z * 1.08f}).Paint(look.accent);
    shell += m.Ball({t.x * 0.92f, t.y * 0.35f, t.z * 0.95f}).Paint(look.belly).Move(m.At({0, -t.y * 0.2f, 0}));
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

Shape ShellHead(const Maker& m) {
    const CreatureLook& look = m.look;
    const float h = look.headSize;
    Shape head = m.Limb({{{0, 0, -h}, h * 0.55f}, {{0, h * 0.2f, h * 0.5f}, h * 0.5f}}).Paint(look.belly);
    head += m.Ball({h * 0.7f, h * 0.6f, h * 0.9f})
                .Paint(look.belly, Shaded(look.belly, 1.1f))
                .Move(m.At({0, h * 0.4f, h * 1.0f}));
    head += Eyes(m, {h * 0.42f, h * 0.6f, h * 1.4f}, h * 0.13f, gloom, false);
    return m.Finish(head);
}

Shape Flipper(const Maker& m, float side, bool front) {
    const CreatureLook& look = m.look;
    const float l = look.legLength;
    const float spread = front ? 1.6f : 1.1f;
    const Vec3 paddle{side * l * spread * 0.5f, -l * 0.65f, front ? l * 0.3f : -l * 0.2f};
    // A stout limb out from under the shell, so that the flipper does not hang loose beside it.
    Shape flipper = m.Limb({{{0, l * 0.3f, 0}, l * 0.4f}, {paddle * 0.8f, l * 0.3f}});
    flipper += m.Ball({l * spread * 0.6f, l * 0.3f, l * 0.55f}).Move(m.At(paddle));
    return m.Finish(flipper.Paint(Shaded(look.belly, 0.75f), look.belly));
}

// --- Two legs --------------------------------------------------------------------------------------------------

Shape BipedTorso(const Maker& m, const Frame& frame) {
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
        torso += m.Ball({t.x, t.y, t.z}).Move(m.At({0, t.y, 0})).Paint(look.coat, Shaded(look.coat, 1.1f));
        // A pot belly and a loincloth; the troll's goes with a hunched back.
        torso += m.Ball({t.x * 0.85f, t.y * 0.6f, t.z * 0.7f})
                     .Move(m.At({0, t.y * 0.6f, t.z * 0.45f}))
                     .Paint(Shaded(look.coat, 1.15f));
        torso += m.Ball({t.x * 1.05f, t.y * 0.35f, t.z * 1.05f})
                     .Move(m.At({0, t.y * 0.1f, 0}))
                     .Paint(Shaded(look.belly, 0.8f), look.belly);
        if (look.family == Family::Troll)
            torso += m.Ball({t.x * 0.9f, t.y * 0.6f, t.z * 0.7f})
                         .Move(m.At({0, t.y * 1.7f, -t.z * 0.5f}))
                         .Paint(m.Dark(0.85f));
        if (look.gear == Gear::SwordAndShield && m.Fine())
            torso +=
                m.Ball({t.x * 1.08f, t.y * 0.5f, t.z * 1.08f}).Move(m.At({0, t.y * 1.3f, 0})).Paint(Shaded(iron, 1.2f));
    }
    (void)frame;
    return m.Finish(torso.Turn({lean, 0, 0}));
}

Shape BipedHead(const Maker& m) {
    const CreatureLook& look = m.look;
    const float h = look.headSize;
    Shape head;
    if (look.family == Family::Skeleton) {
        head += m.Ball({h * 0.8f, h * 0.85f, h * 0.9f}).Move(m.At({0, h, 0})).Paint(bone);
        head += m.Ball({h * 0.6f, h * 0.3f, h * 0.6f}).Move(m.At({0, h * 0.3f, h * 0.25f})).Paint(Shaded(bone, 0.9f));
        head += Eyes(m, {h * 0.32f, h * 1.0f, h * 0.72f}, h * 0.2f, gloom, false);
        head += Eyes(m, {h * 0.32f, h * 1.0f, h * 0.82f}, h * 0.08f, look.accent, true);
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
    head += m.Limb({{{0, h * 0.8f, h * 0.7f}, h * 0.22f}, {{0, h * 0.6f, h * 0.8f + look.snout * 1.6f}, h * 0.06f}})
                .Paint(Shaded(look.coat, 1.1f));
    head += Eyes(m, {h * 0.4f, h * 1.05f, h * 0.72f}, h * 0.16f, troll ? gloom : yellow, !troll);
    if (look.earLength > 0)
        head += m.Limb({{{h * 0.8f, h, 0}, h * 0.22f}, {{h * 0.9f + look.earLength, h * 1.25f, -h * 0.2f}, h * 0.03f}})
                    .Paint(Shaded(look.coat, 0.9f))
                    .Mirror();
    if (look.tusks)
        head += m.Limb({{{h * 0.4f, h * 0.35f, h * 0.7f}, h * 0.12f}, {{h * 0.5f, h * 0.9f, h * 0.9f}, h * 0.03f}})
                    .Paint(bone)
                    .Mirror();
    if (look.gear == Gear::MaskAndRattle) {
        head += Slab({{-h, 0}, {h, 0}, {h * 0.8f, h * 1.6f}, {0, h * 2.1f}, {-h * 0.8f, h * 1.6f}}, 0.04f)
                    .Scale(m.s)
                    .Move(m.At({0, h * 0.2f, h * 0.95f}))
                    .Paint(Shaded(wood, 1.1f));
        head += Eyes(m, {h * 0.4f, h * 1.1f, h * 1.0f}, h * 0.15f, look.accent, true);
        head += m.Ball({h * 0.12f, h * 0.5f, h * 0.06f}).Move(m.At({0, h * 0.9f, h * 1.02f})).Paint(red);
        head +=
            Around(
                3,
                [&](int i) {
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

Shape BipedArm(const Maker& m, const Frame& frame, float side) {
    const CreatureLook& look = m.look;
    const float a = frame.armLength / m.s;
    const float r = look.limbRadius;
    const bool bony = look.family == Family::Skeleton;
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

Shape ThighShape(const Maker& m, const Frame& frame) {
    const float half = frame.legLength / 2 / m.s;
    const float r = m.look.limbRadius;
    return m.Finish(m.Limb({{{0, 0, 0}, r * 1.4f}, {{0, -half, 0.01f}, r}})
                        .Paint(Shaded(m.look.belly, 0.9f), m.look.family == Family::Skeleton ? bone : m.look.belly));
}

Shape ShinShape(const Maker& m, const Frame& frame) {
    const float half = frame.legLength / 2 / m.s;
    const float r = m.look.limbRadius;
    Shape shin = m.Limb({{{0, 0, 0}, r * 1.05f}, {{0, -half + r, -0.01f}, r * 0.8f}});
    shin += m.Ball({r * 1.3f, r * 0.8f, r * 2.4f}).Move(m.At({0, -half + r * 0.7f, r * 1.2f}));
    return m.Finish(shin.Paint(Shaded(m.look.coat, 0.55f), m.look.coat));
}

Shape Weapon(const Maker& m, bool offHand) {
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
        gear += m.Ball({0.07f, 0.07f, 0.09f}).Move({0, 0, 0.32f * s}).Paint(Shaded(straw, 0.9f));
        gear += m.Ball({0.04f, 0.04f, 0.04f}).Move({0, 0, 0.42f * s}).Paint(look.accent).Glow(0.6f);
        return gear.Turn({-50, 0, 0});
    case Gear::None: return gear;
    }
    return gear;
}

// --- Many legs -------------------------------------------------------------------------------------------------

Shape CrabTorso(const Maker& m) {
    const CreatureLook& look = m.look;
    const Vec3 t = look.torso;
    Shape torso;
    if (look.family == Family::Crab) {
        torso += m.Ball(t).Paint(look.belly, look.coat).Warp([](Vec3 p) { return Vec3{p.x, p.y + 0.15f * p.z, p.z}; });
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
        for (const float z : {-0.3f, -0.65f})
            torso += m.Ball({t.x * (0.9f + z * 0.3f), t.y * 0.8f, t.z * 0.3f})
                         .Move(m.At({0, t.y * 0.15f, t.z * z}))
                         .Paint(look.belly, Shaded(look.coat, 0.9f));
    }
    return m.Finish(torso);
}

Shape CrabHead(const Maker& m) {
    const CreatureLook& look = m.look;
    const float h = look.headSize;
    Shape head;
    if (look.family == Family::Crab) {
        head += m.Limb({{{h * 1.2f, 0, 0}, h * 0.25f}, {{h * 1.4f, h * 2.4f, h * 0.3f}, h * 0.18f}})
                    .Paint(look.coat)
                    .Mirror();
        head +=
            m.Ball({h * 0.5f, h * 0.5f, h * 0.5f}).Move(m.At({h * 1.4f, h * 2.6f, h * 0.35f})).Paint(gloom).Mirror();
        return head;
    }
    head += m.Ball({h * 0.9f, h * 0.7f, h}).Move(m.At({0, 0, h * 0.6f})).Paint(look.coat);
    head += Eyes(m, {h * 0.45f, h * 0.35f, h * 1.3f}, h * 0.16f, look.accent, true);
    if (look.earLength > 0)
        head += m.Limb({{{h * 0.3f, h * 0.5f, h * 1.2f}, h * 0.08f},
                        {{h * 0.8f, h * 1.2f + look.earLength, h * 1.6f + look.earLength}, h * 0.02f}})
                    .Paint(m.Dark(0.8f))
                    .Mirror();
    return m.Finish(head);
}

Shape CrabLeg(const Maker& m, const Frame& frame, float side, int pair) {
    const CreatureLook& look = m.look;
    const float l = look.legLength;
    const float down = frame.bodyHeight / m.s;
    const float splay = static_cast<float>(1 - pair) * 0.35f * l;
    const float r = look.limbRadius;
    Shape leg = m.Limb({{{0, 0, 0}, r * 1.2f},
                        {{side * l * 0.8f, l * 0.45f, splay * 0.7f}, r},
                        {{side * l * 1.3f, -down + 0.01f, splay}, r * 0.35f}});
    return m.Finish(leg.Paint(m.Dark(0.6f), look.coat));
}

Shape Claw(const Maker& m, float side) {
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

Frame FrameOf(const CreatureLook& look) {
    const float s = look.size;
    const Vec3 t = look.torso * s;
    const float l = look.legLength * s;
    switch (look.plan) {
    case BodyPlan::FourLegged:
        return {.bodyHeight = l + t.y * 0.35f,
                .halfWidth = t.x,
                .height = l + t.y * 2 + look.headSize * s,
                .length = t.z * 2 + look.headSize * s * 2,
                .legLength = l};
    case BodyPlan::Shelled:
        return {.bodyHeight = l + t.y * 0.3f,
                .halfWidth = t.x,
                .height = l + t.y * (1.4f + look.hump),
                .length = t.z * 2.4f,
                .legLength = l};
    case BodyPlan::TwoLegged: {
        const float shoulders = t.y * 1.8f;
        const float arm = look.family == Family::Troll ? l * 1.35f : l * 0.95f;
        return {.bodyHeight = l,
                .halfWidth = t.x + look.limbRadius * s * 2,
                .height = l + shoulders + look.headSize * s * 2.2f,
                .length = t.z * 2,
                .legLength = l,
                .shoulderHeight = shoulders,
                .armLength = arm};
    }
    case BodyPlan::ManyLegged:
        return {.bodyHeight = l * 0.55f + t.y * 0.6f,
                .halfWidth = t.x,
                .height = l * 0.55f + t.y * 2 + look.headSize * s * 2,
                .length = t.z * 2.4f,
                .legLength = l};
    }
    return {};
}

Shape CreaturePartShape(int variant, Form form) {
    constexpr int count = static_cast<int>(CreaturePart::Count);
    const auto kind = static_cast<TargetID>(variant / count);
    const auto part = static_cast<CreaturePart>(variant % count);
    const CreatureLook& look = LookOf(kind);
    const Maker m{look, form};
    const Frame frame = FrameOf(look);
    using enum CreaturePart;
    switch (look.plan) {
    case BodyPlan::FourLegged:
    case BodyPlan::Shelled: {
        const bool shelled = look.plan == BodyPlan::Shelled;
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
        default: return {};
        }
    }
    case BodyPlan::TwoLegged:
        switch (part) {
        case Torso: return BipedTorso(m, frame);
        case Head: return BipedHead(m);
        case ArmLeft: return BipedArm(m, frame, -1);
        case ArmRight: return BipedArm(m, frame, 1);
        case Thigh: return ThighShape(m, frame);
        case Shin: return ShinShape(m, frame);
        case HandGear: return Weapon(m, false);
        case OffHandGear: return Weapon(m, true);
        default: return {};
        }
    case BodyPlan::ManyLegged:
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
    return {};
}

} // namespace Tolvan
