// Worked out exactly, and not by Bullet's iterative search, whose small errors would make a walker tremble.
#include "engine/physics/shapes.h"

#include <algorithm>

namespace Tolvan {
namespace {

constexpr float tiny = 1e-12f;

float Fraction(float part, float whole) {
    // Parallel lines and segments without length give a whole of about 0. They get 0, the start of
    // the segment, and not a division by zero.
    return whole > tiny ? std::clamp(part / whole, 0.0f, 1.0f) : 0;
}

SurfacePoint Between(Vec3 onShape, Vec3 onAxis) {
    const float distance = glm::distance(onShape, onAxis);
    // The normal points from the shape to the axis. Where the two coincide there is no direction,
    // and any unit vector has to do.
    return {onShape, distance > 1e-6f ? (onAxis - onShape) / distance : Axis::right, distance};
}

void KeepNearer(SurfacePoint& best, const SurfacePoint& other) {
    if (other.distance < best.distance) best = other;
}

// These four measure from the capsule's axis, and leave its radius out.
SurfacePoint FromAxis(const Capsule& capsule, Vec3 start, Vec3 end) {
    const Vec3 axis = capsule.b - capsule.a;
    const Vec3 edge = end - start;
    const Vec3 apart = capsule.a - start;
    const Vec3 across = glm::cross(axis, edge);
    // Where the endless lines come closest, clamped to the axis. For an axis from (0, 0, 0) to (2,
    // 0, 0) and an edge from (1, 1, -1) to (1, 1, 1) this is 8 / 16, and all three fractions come
    // out as 0.5.
    float alongAxis = Fraction(glm::dot(glm::cross(edge, apart), across), glm::dot(across, across));
    const float alongEdge = Fraction(glm::dot(apart + axis * alongAxis, edge), glm::dot(edge, edge));
    // Clamping may have moved the point on the edge, so the point on the axis is sought again from
    // there.
    alongAxis = Fraction(glm::dot(edge * alongEdge - apart, axis), glm::dot(axis, axis));
    SurfacePoint nearest = Between(edge * alongEdge, apart + axis * alongAxis);
    // Everything above was measured from the start of the edge.
    nearest.point += start;
    return nearest;
}

SurfacePoint FromAxis(const Capsule& capsule, const Capsule& other) {
    const SurfacePoint core = FromAxis(capsule, other.a, other.b);
    // Axes 1 apart with a radius of 0.3 on the other capsule leave 0.7. The distance is negative
    // once the axis is inside it.
    return {core.point + core.normal * other.radius, core.normal, core.distance - other.radius};
}

// Seen along its normal, and with a hair to spare, so that nothing slips between two neighbours.
bool Covers(const Triangle& triangle, Vec3 point) {
    const auto& [a, b, c] = triangle;
    const Vec3 across = glm::cross(b - a, c - a);
    // Scaled by the square of the cross product, so the spare is the same fraction of a triangle
    // of any size. A point off the plane is judged by its foot, as its height drops out of the
    // products.
    const float least = -1e-5f * glm::dot(across, across);
    const auto isWithin = [&](Vec3 from, Vec3 to) {
        return glm::dot(glm::cross(to - from, point - from), across) >= least;
    };
    return isWithin(a, b) && isWithin(b, c) && isWithin(c, a);
}

SurfacePoint FromAxis(const Capsule& capsule, const Triangle& triangle) {
    const Vec3 normal = triangle.Normal();
    const float heightA = glm::dot(capsule.a - triangle.a, normal);
    const float heightB = glm::dot(capsule.b - triangle.a, normal);
    // The ends lie on different sides of the plane. Heights of 3 and -1 cross it at 3 / 4 of the
    // way, and the distance is -1: how far the axis must rise along the normal to be clear of the
    // plane.
    if (heightA * heightB < 0) {
        const Vec3 crossing = glm::mix(capsule.a, capsule.b, heightA / (heightA - heightB));
        if (Covers(triangle, crossing)) return {crossing, normal, std::min(heightA, heightB)};
    } else {
        // Both ends are on one side, or one is in the plane, so the lower end is nearest if it is
        // over the triangle. Behind the triangle the normal is reversed to point at the axis.
        const auto [end, height] =
            std::abs(heightA) <= std::abs(heightB) ? std::pair{capsule.a, heightA} : std::pair{capsule.b, heightB};
        if (Covers(triangle, end)) return {end - normal * height, height < 0 ? -normal : normal, std::abs(height)};
    }

    SurfacePoint best = FromAxis(capsule, triangle.a, triangle.b);
    KeepNearer(best, FromAxis(capsule, triangle.b, triangle.c));
    KeepNearer(best, FromAxis(capsule, triangle.c, triangle.a));
    // An end may still be over the triangle when the crossing or the nearer end is not, so both
    // compete with the edges.
    for (const auto& [end, height] : {std::pair{capsule.a, heightA}, std::pair{capsule.b, heightB}})
        if (Covers(triangle, end)) KeepNearer(best, Between(end - normal * height, end));
    return best;
}

// In the box's own space: the face by which an axis that is inside gets out soonest.
SurfacePoint WayOut(const Capsule& capsule, Vec3 half) {
    SurfacePoint best{.distance = std::numeric_limits<float>::lowest()};
    for (int side = 0; side < 6; ++side) {
        Vec3 normal{0};
        // Sides 0 and 1 are +x and -x, then y and z follow in the same way.
        normal[side / 2] = side % 2 == 0 ? 1 : -1;
        const Vec3 deepest = glm::dot(capsule.a - capsule.b, normal) <= 0 ? capsule.a : capsule.b;
        // Negative inside, and the greatest wins as the shortest way out. In a box of half size 1,
        // a point at x = 0.7 is at -0.3 from the +x face and -1.7 from the -x face.
        const float height = glm::dot(deepest, normal) - half[side / 2];
        if (height > best.distance) best = {glm::clamp(deepest - normal * height, -half, half), normal, height};
    }
    return best;
}

SurfacePoint FromAxis(const Capsule& capsule, const OrientedBox& box) {
    const Quat inwards = glm::conjugate(box.rotation);
    // In this space the box is centred on the origin and lies along the axes, so clamping a point
    // to it gives the nearest point of the box.
    const Capsule inner{inwards * (capsule.a - box.center), inwards * (capsule.b - box.center), 0};
    const Vec3 half = box.halfSize;

    SurfacePoint best = Between(glm::clamp(inner.a, -half, half), inner.a);
    KeepNearer(best, Between(glm::clamp(inner.b, -half, half), inner.b));
    // An end inside clamps to itself, at a distance of exactly 0. The crossing test finds an axis
    // that passes through with both ends outside; its heading is the whole axis, so a length of 1
    // reaches the far end.
    if (best.distance == 0 || Bounds{-half, half}.Crossing(inner.a, inner.b - inner.a, 1)) {
        best = WayOut(inner, half);
    } else {
        const auto corners = OrientedBox{Vec3{0}, half}.Corners();
        // Corners joined by an edge differ in one bit of their number. Starting only where that
        // bit is clear takes each of the 12 edges once.
        for (int corner = 0; corner < 8; ++corner)
            for (const int bit : {1, 2, 4})
                if (!(corner & bit)) KeepNearer(best, FromAxis(inner, corners[corner], corners[corner | bit]));
    }
    return {box.center + box.rotation * best.point, box.rotation * best.normal, best.distance};
}

// The gap to a convex shape never closes faster than it does now, so each advance stops short of the surface.
std::optional<SurfacePoint> Advance(const Capsule& capsule, Vec3 direction, float length, const ConvexShape& shape) {
    constexpr float touching = 2e-4f;
    constexpr float parallel = 1e-3f;
    constexpr int mostAdvances = 24;
    float travelled = 0;
    for (int advance = 0; travelled <= length; ++advance) {
        const SurfacePoint nearest = NearestTo(capsule.MovedBy(direction * travelled), shape);
        const float closing = -glm::dot(direction, nearest.normal);
        // Moving away or along the surface cannot end in a hit, so a capsule that already overlaps
        // is free to leave.
        if (closing < parallel) break;
        // After 24 advances the gap that is left counts as closed, which bounds the work on
        // grazing paths. An overlap at the start is a hit at 0.
        if (nearest.distance < touching || advance == mostAdvances) {
            if (IsBackOf(shape, nearest.normal)) break;
            return SurfacePoint{nearest.point, nearest.normal, travelled};
        }
        // A gap of 1 that closes at 0.5 per unit of travel allows an advance of 2. The direction
        // must have unit length for this.
        travelled += nearest.distance / closing;
    }
    return std::nullopt;
}

std::optional<SurfacePoint> CastRay(Vec3 origin, Vec3 direction, float length, const Capsule& capsule) {
    const Capsule point{origin, origin, 0};
    if (FromAxis(point, capsule).distance < 0) return std::nullopt;
    return Advance(point, direction, length, capsule);
}

std::optional<SurfacePoint> CastRay(Vec3 origin, Vec3 direction, float length, const OrientedBox& box) {
    const Quat inwards = glm::conjugate(box.rotation);
    const Vec3 start = inwards * (origin - box.center);
    const Vec3 heading = inwards * direction;
    const auto crossing = Bounds{-box.halfSize, box.halfSize}.Crossing(start, heading, length);
    // A negative entry means that the ray starts inside, and it then passes out unhindered.
    if (!crossing || crossing->enter < 0) return std::nullopt;
    Vec3 normal{0};
    // The face that was entered looks against the heading: a ray towards -x meets the +x face.
    normal[crossing->axis] = heading[crossing->axis] < 0 ? 1 : -1;
    return SurfacePoint{origin + direction * crossing->enter, box.rotation * normal, crossing->enter};
}

std::optional<SurfacePoint> CastRay(Vec3 origin, Vec3 direction, float length, const Triangle& triangle) {
    const Vec3 across = glm::cross(triangle.b - triangle.a, triangle.c - triangle.a);
    const float closing = -glm::dot(direction, across);
    // Zero is a ray along the plane and negative one from behind. Leaving here also keeps the
    // division below sound.
    if (closing <= 0) return std::nullopt;
    // The cross product is not normalised, as its length cancels out. From 6 above, straight down,
    // with a length of 2, this is 12 / 2 = 6.
    const float distance = glm::dot(origin - triangle.a, across) / closing;
    const Vec3 point = origin + direction * distance;
    if (distance < 0 || distance > length || !Covers(triangle, point)) return std::nullopt;
    return SurfacePoint{point, glm::normalize(across), distance};
}

} // namespace

SurfacePoint NearestTo(const Capsule& capsule, const ConvexShape& shape) {
    SurfacePoint nearest = std::visit([&](const auto& piece) { return FromAxis(capsule, piece); }, shape);
    // Below zero the capsule is in the shape by that much. The point stays on the shape's surface.
    nearest.distance -= capsule.radius;
    return nearest;
}

std::optional<SurfacePoint> Cast(const Capsule& capsule, Vec3 direction, float length, const ConvexShape& shape) {
    // Without a radius only the first end is cast, as a ray, so both ends should be the same
    // point, as Raycast has them.
    if (capsule.radius > 0) return Advance(capsule, direction, length, shape);
    return std::visit([&](const auto& piece) { return CastRay(capsule.a, direction, length, piece); }, shape);
}

} // namespace Tolvan
