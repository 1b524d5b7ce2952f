// The parts that models are made of. Each is white, and stands on the origin unless it is given its own points.
#pragma once

#include "content/shapes/shape.h"

namespace Tolvan {

// Which ends of a hollow part are closed. One that is buried or hidden needs no faces.
enum class Ends { Open, Last, Both };

// A skin over rings of equally many points, each running clockwise as seen from the next.
Shape Loft(const std::vector<std::vector<Vec3>>& rings, Ends ends);

struct Joint {
    Vec3 position;
    float radius;
};

// A trunk, limb or horn along a spine.
Shape Tube(const std::vector<Joint>& spine, int sides = 5, Ends ends = Ends::Open);
Shape Rod(Vec3 from, Vec3 to, float radius, int sides = 4);
// Hangs by `sag` in the middle.
Shape Rope(Vec3 from, Vec3 to, float sag, float radius = 0.03f);

// Turned about y from an outline of (radius, height), from the bottom up.
Shape Lathe(const std::vector<Vec2>& outline, int sides = 6, Ends ends = Ends::Last);

// A faceted ball around the origin, of 2 x sides x rings faces.
Shape Lump(Vec3 radii, int sides = 5, int rings = 2);

// With a bevel, its upper and upright edges are taken off.
Shape Block(Vec3 size, float bevel = 0);
// From the middle of one end to that of the other, with its width level.
Shape Plank(Vec3 from, Vec3 to, float width, float thickness);
// A flat piece cut to an outline in x and y, which runs anticlockwise and is all in sight of its first point.
Shape Slab(const std::vector<Vec2>& outline, float thickness);

struct FrondStyle {
    float length = 1;
    float width = 0.3f;
    // Its angle above level at the root, and how far it has curled down from that at the tip, in degrees.
    float rise = 45;
    float droop = 90;
    int segments = 3;
    // How far its edges hang below its rib, for its width. At 0 it is flat, and has half the faces.
    float fold = 0.3f;
    // Cut into leaflets, like a palm's.
    bool toothed = false;
};

// A leaf that arches along +z.
Shape Frond(const FrondStyle& style);
// One upright triangle, whose tip is here.
Shape Blade(Vec3 tip, float width);
// Cloth or planking. `at` is given x and y from 0 to 1; from the front, x runs to the right and y up.
Shape Sheet(int columns, int rows, const std::function<Vec3(Vec2)>& at);

// Parts that are made facing +z, turned to evenly spaced headings.
Shape Around(int count, const std::function<Shape(int)>& part);
// `part` is given from 0 to 1.
Shape Row(int count, const std::function<Shape(float)>& part);

// An obstacle with nothing to see, standing on the origin.
Shape Unseen(Vec3 size, Obstacle::Kind kind = Obstacle::Kind::Box);

// From -1 to 1, and always the same for the same numbers: for making the parts of a model differ.
float Wobble(int first, int second = 0, int third = 0);

} // namespace Tolvan
