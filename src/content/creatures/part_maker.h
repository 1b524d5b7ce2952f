// What the body plans share while they shape a creature's parts: the look, the form, and the size that every measure
// is scaled by. Each plan makes its own parts, in a file of its own.
#pragma once

#include "content/creatures/creature_parts.h"
#include "content/shapes/palette.h"
#include "content/shapes/parts.h"

#include <vector>

namespace Tolvan {

struct PartMaker {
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

// A pair of eyes, mirrored, or none from afar.
Shape CreatureEyes(const PartMaker& m, Vec3 at, float radius, Color color, bool glowing);

// Four legs, or a shell with flippers.
Shape FourLeggedPart(const PartMaker& m, CreaturePart part);
Shape TwoLeggedPart(const PartMaker& m, const Frame& frame, CreaturePart part);
Shape ManyLeggedPart(const PartMaker& m, const Frame& frame, CreaturePart part);

} // namespace Tolvan
