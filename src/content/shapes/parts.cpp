/*
 * Builds simple solids and surfaces out of triangles. Most solids are lists of rings, made by
 * Circle or Rectangle or straight from an outline, which Loft joins into walls and may close with
 * caps. Rod and Rope go through Tube, and Plank through Block, while Frond, Blade and Sheet add
 * their faces directly. Around and Row gather the shapes that a callback returns. Nothing is
 * shared between calls, so the same arguments give the same shape, as long as the callbacks do
 * likewise.
 */
#include "content/shapes/parts.h"

#include "content/shapes/noise.h"

#include <cmath>
#include <numbers>

namespace Tolvan {
namespace {

// Divides as floats, since whole numbers would cut 1 / 4 down to 0. The whole must not be 0.
float Share(int part, int whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

// The start is a fraction of one side: with 4 sides, 0.5 begins at 45 degrees, which turns a
// square's flats, not its corners, towards the two axes.
std::vector<Vec3> Circle(Vec3 center, Vec3 first, Vec3 second, int sides, float startInSides = 0) {
    std::vector<Vec3> points;
    for (int side = 0; side < sides; ++side) {
        const float angle = 2 * std::numbers::pi_v<float> * (Share(side, sides) + startInSides * Share(1, sides));
        points.push_back(center + first * std::cos(angle) + second * std::sin(angle));
    }
    return points;
}

// Four points without a bevel and eight with one, so rings that are to be joined must agree on
// whether they have it.
std::vector<Vec3> Rectangle(Vec2 half, float y, float bevel) {
    const float x = half.x;
    const float z = half.y;
    if (bevel == 0) return {{x, y, z}, {x, y, -z}, {-x, y, -z}, {-x, y, z}};
    return {{x - bevel, y, z},  {x, y, z - bevel},  {x, y, bevel - z},  {x - bevel, y, -z},
            {bevel - x, y, -z}, {-x, y, bevel - z}, {-x, y, z - bevel}, {bevel - x, y, z}};
}

} // namespace

// Needs at least one ring, and as many points in each as in the first. Faces point outwards when
// the points run counterclockwise as seen from the last ring looking back at the first. The caps
// are fans from point 0, so they suit convex rings.
Shape Loft(const std::vector<std::vector<Vec3>>& rings, Ends ends) {
    Shape shape;
    const std::size_t sides = rings.front().size();
    for (std::size_t ring = 1; ring < rings.size(); ++ring)
        for (std::size_t side = 0; side < sides; ++side) {
            const std::size_t next = (side + 1) % sides;
            shape.AddQuad(rings[ring - 1][next], rings[ring][next], rings[ring][side], rings[ring - 1][side]);
        }
    for (std::size_t side = 2; side < sides; ++side) {
        if (ends != Ends::Open) shape.AddTriangle(rings.back()[0], rings.back()[side - 1], rings.back()[side]);
        if (ends == Ends::Both) shape.AddTriangle(rings.front()[0], rings.front()[side], rings.front()[side - 1]);
    }
    return shape;
}

// Each ring faces along the line between its two neighbours, which shares a bend between the
// segments that meet there. That takes two joints or more, with the neighbours in different
// places, or there is no direction to normalize. The odd starting vector is unlikely to be
// parallel to a spine, which would leave nothing to set the ring by.
Shape Tube(const std::vector<Joint>& spine, int sides, Ends ends) {
    std::vector<std::vector<Vec3>> rings;
    Vec3 across{0.83f, 0.013f, 0.55f};
    for (std::size_t index = 0; index < spine.size(); ++index) {
        const Vec3 before = spine[index == 0 ? 0 : index - 1].position;
        const Vec3 along = glm::normalize(spine[std::min(index + 1, spine.size() - 1)].position - before);
        // Carried on from the last ring, so that the tube does not twist.
        across = glm::normalize(across - along * glm::dot(across, along));
        const auto& [position, radius] = spine[index];
        rings.push_back(Circle(position, across * radius, glm::cross(along, across) * radius, sides));
    }
    return Loft(rings, ends);
}

Shape Rod(Vec3 from, Vec3 to, float radius, int sides) {
    return Tube({{from, radius}, {to, radius * 0.85f}}, sides, Ends::Both);
}

Shape Rope(Vec3 from, Vec3 to, float sag, float radius) {
    const int segments = sag == 0 ? 1 : 4;
    std::vector<Joint> spine;
    for (int joint = 0; joint <= segments; ++joint) {
        const float along = Share(joint, segments);
        // A parabola that drops by the full sag halfway: at quarters of the way it hangs 0, 0.75,
        // 1, 0.75 and 0 times the sag.
        spine.push_back({glm::mix(from, to, along) - Axis::up * (4 * sag * along * (1 - along)), radius});
    }
    return Tube(spine, 3);
}

// A point's x is the distance from the axis to a corner, and its y the height. List the outline
// from the bottom up, as Lump does its rings, or the faces turn inwards.
Shape Lathe(const std::vector<Vec2>& outline, int sides, Ends ends) {
    std::vector<std::vector<Vec3>> rings;
    rings.reserve(outline.size());
    for (const Vec2 point : outline)
        rings.push_back(Circle(Axis::up * point.y, Axis::forward * point.x, Axis::right * point.x, sides, 0.5f));
    return Loft(rings, ends);
}

Shape Lump(Vec3 radii, int sides, int rings) {
    std::vector<std::vector<Vec3>> circles;
    for (int ring = 0; ring <= rings + 1; ++ring) {
        const float angle = std::numbers::pi_v<float> * Share(ring, rings + 1);
        // The poles are set to exactly 0, because the sine of a float pi is not quite 0, and with
        // Ends::Open a gap would remain. The other rings are widened by 8 percent, as flat sides
        // cut inside the round.
        const float width = ring == 0 || ring > rings ? 0 : std::sin(angle) * 1.08f;
        circles.push_back(
            Circle(Axis::up * -std::cos(angle), Axis::forward * width, Axis::right * width, sides, Share(ring, 2)));
    }
    return Loft(circles, Ends::Open).Scale(radii);
}

Shape Block(Vec3 size, float bevel) {
    const Vec2 half = OnMap(size) / 2.0f;
    if (bevel == 0) return Loft({Rectangle(half, 0, 0), Rectangle(half, size.y, 0)}, Ends::Both);
    // The base stands at y = 0. With a size of 2, 1, 2 and a bevel of 0.1, the walls rise to 0.9
    // and the top, at 1, reaches 0.9 from the middle. Keep the bevel within a third of the
    // narrower side and within the height, or the points cross over.
    return Loft(
        {Rectangle(half, 0, bevel), Rectangle(half, size.y - bevel, bevel), Rectangle(half - bevel, size.y, bevel / 2)},
        Ends::Both);
}

Shape Plank(Vec3 from, Vec3 to, float width, float thickness) {
    const float length = glm::distance(from, to);
    // Centres the thickness on the line and brings the near end to the origin before placing, so
    // that it turns about `from`. The two ends must differ.
    return Block({width, thickness, length})
        .Move({0, -thickness / 2, length / 2})
        .Place({from, LookRotation(to - from)});
}

// The outline lies in x and y and must run counterclockwise, with x to the right and y up, to face
// outwards.
Shape Slab(const std::vector<Vec2>& outline, float thickness) {
    std::vector<std::vector<Vec3>> rings(2);
    for (const Vec2 point : outline) {
        rings[0].emplace_back(point, -thickness / 2);
        rings[1].emplace_back(point, thickness / 2);
    }
    return Loft(rings, Ends::Both);
}

Shape Frond(const FrondStyle& style) {
    Shape shape;
    Vec3 rib{0};
    Vec3 edge{0};
    const auto mirrored = [](Vec3 point) { return point * Vec3{-1, 1, 1}; };
    for (int segment = 1; segment <= style.segments; ++segment) {
        const float along = Share(segment, style.segments);
        // Taken at the middle of the segment: a rise of 60 and a droop of 80 over 4 segments give
        // 50, 30, 10 and -10 degrees.
        const float angle = glm::radians(style.rise - style.droop * (along - Share(1, 2 * style.segments)));
        const Vec3 step = Vec3{0, std::sin(angle), std::cos(angle)} * style.length * Share(1, style.segments);
        const Vec3 nextRib = rib + step;
        // The width follows half an ellipse, 0 at both ends. Stopping at 0.85 leaves the last
        // teeth about 71 percent of the full width, where 1 would flatten them to nothing.
        const float widestAt = style.toothed ? along * 0.85f : along;
        const float half = style.width / 2 * std::sqrt(4 * widestAt * (1 - widestAt));
        // A fold of 0.5 drops the edge as far as it reaches out, which is 45 degrees.
        const Vec3 nextEdge = nextRib + Vec3{half, -2 * half * style.fold, 0};
        if (style.toothed) {
            shape.AddTriangle(rib - step * 0.25f, nextRib, nextEdge);
            shape.AddTriangle(rib - step * 0.25f, mirrored(nextEdge), nextRib);
        } else if (style.fold == 0) {
            shape.AddQuad(mirrored(edge), mirrored(nextEdge), nextEdge, edge);
        } else {
            shape.AddQuad(rib, nextRib, nextEdge, edge);
            shape.AddQuad(rib, mirrored(edge), mirrored(nextEdge), nextRib);
        }
        rib = nextRib;
        edge = nextEdge;
    }
    return shape.TwoSided();
}

Shape Blade(Vec3 tip, float width) {
    Shape shape;
    shape.AddTriangle({-width / 2, 0, 0}, tip, {width / 2, 0, 0});
    return shape.TwoSided();
}

// Corners shared by cells are asked for again by each cell, so `at` must answer alike each time or
// the sheet tears. It has one face, which looks up when columns run along x and rows along z.
Shape Sheet(int columns, int rows, const std::function<Vec3(Vec2)>& at) {
    Shape shape;
    const auto point = [&](int column, int row) { return at({Share(column, columns), Share(row, rows)}); };
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            shape.AddQuad(point(column, row), point(column, row + 1), point(column + 1, row + 1),
                          point(column + 1, row));
    return shape;
}

Shape Around(int count, const std::function<Shape(int)>& part) {
    Shape shape;
    // Four parts stand at 0, 90, 180 and 270 degrees; 360 is never reached, so the first is not
    // doubled.
    for (int index = 0; index < count; ++index) shape += part(index).Turn(360 * Share(index, count));
    return shape;
}

Shape Row(int count, const std::function<Shape(float)>& part) {
    Shape shape;
    // Both ends are included, so three parts get 0, 0.5 and 1. A single part gets the middle,
    // which also avoids dividing by 0.
    for (int index = 0; index < count; ++index) shape += part(count == 1 ? 0.5f : Share(index, count - 1));
    return shape;
}

// Only an obstacle, with no triangles, raised by half its height to stand on y = 0.
Shape Unseen(Vec3 size, Obstacle::Kind kind) {
    return {.obstacles = {{kind, {Axis::up * (size.y / 2), noRotation, size}}}};
}

// The same three numbers always give the same value, from -1 to 1, so vary them between parts that
// should differ.
float Wobble(int first, int second, int third) {
    return Speckle({first, second, third}, 1);
}

} // namespace Tolvan
