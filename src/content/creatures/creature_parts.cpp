/*
 * Measures a creature from its look and makes the shape of one numbered part. CreaturePartShape
 * unpacks the number into a kind and a part, looks the kind up and hands over to the part maker of
 * its body plan. The two-legged and many-legged makers also get the Frame from FrameOf; the
 * four-legged one, which serves shelled kinds too, works from the look alone.
 */
#include "content/creatures/creature_parts.h"

#include "content/creatures/part_maker.h"

namespace Tolvan {

Shape CreatureEyes(const PartMaker& m, Vec3 at, float radius, Color color, bool glowing) {
    // Too small to see from afar.
    if (m.form.IsDistant()) return {};
    Shape eye = m.Ball({radius, radius, radius * 0.7f}).Paint(color).Move(m.At(at));
    if (glowing) eye.Glow(0.8f);
    return eye.Mirror();
}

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
        // Measured from the body's joint at the top of the legs, not from the ground: with legs of
        // 0.8 and t.y of 0.3 the shoulders sit 0.54 up the body, 1.34 above the ground.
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

// Undoes PartVariant: with Count at 21, variant 44 is kind 2 and part 2, the tail. A new part
// changes Count and so renumbers the parts of later kinds.
Shape CreaturePartShape(int variant, Form form) {
    constexpr int count = static_cast<int>(CreaturePart::Count);
    const auto kind = static_cast<TargetID>(variant / count);
    const auto part = static_cast<CreaturePart>(variant % count);
    const CreatureLook& look = LookOf(kind);
    const PartMaker m{look, form};
    switch (look.plan) {
    case BodyPlan::FourLegged:
    case BodyPlan::Shelled: return FourLeggedPart(m, part);
    case BodyPlan::TwoLegged: return TwoLeggedPart(m, FrameOf(look), part);
    case BodyPlan::ManyLegged: return ManyLeggedPart(m, FrameOf(look), part);
    }
    return {};
}

} // namespace Tolvan
