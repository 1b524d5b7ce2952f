/*
 * Rasterises faces on the processor, with a depth for each pixel. PictureOf projects the corners
 * along the eye's axes without perspective, scales them to fit, lights each face and hands it to a
 * Canvas that is `supersampling` times larger each way. The canvas keeps the nearest colour at
 * each pixel, then measures how far the bare pixels lie from covered ones, which gives the
 * outline. Blocks of its pixels are averaged into the picture. Each Fill must come before
 * MeasureDistances, and that before At.
 */
#include "engine/render/mesh_picture.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tolvan {
namespace {

// Where a corner lands: x and y in pixels of the drawn picture, and how far it lies beyond the picture's plane.
struct Projected {
    Vec2 place;
    float depth;
    Vec3 color;
};

// The eye's axes, for a heading and a tilt.
struct Eye {
    Vec3 right;
    Vec3 up;
    Vec3 forward;

    Eye(float heading, float tilt) {
        const float turn = glm::radians(heading);
        const float down = glm::radians(tilt);
        // From the eye to what it looks at.
        forward = -Vec3{std::sin(turn) * std::cos(down), std::sin(down), std::cos(turn) * std::cos(down)};
        // Both axes are crossed from `forward`, so it has to be set first. This cross is only
        // cos(tilt) long, hence the normalize, and a tilt of 90 would leave it no direction. At a
        // heading and tilt of 0, forward is -z, right is -x and up is +y.
        right = glm::normalize(glm::cross(Vec3{0, 1, 0}, forward));
        up = glm::cross(forward, right);
    }

    Vec2 Flat(Vec3 point) const { return {glm::dot(point, right), glm::dot(point, up)}; }
};

// The sun's share and the sky's, as the world's faces are lit.
Vec3 LightOf(Vec3 normal, bool isThin, const PictureStyle& style) {
    const Vec3 toSun = glm::normalize(style.toSun);
    const float facing = glm::dot(normal, toSun);
    // A thin face takes sun from either side, from 0.3 edge-on to 1 face-on. A solid one still
    // gets 0.1 when edge-on to the sun and reaches 0 a little beyond that.
    const float sunShare = isThin ? 0.3f + 0.7f * std::abs(facing) : std::max(facing * 0.9f + 0.1f, 0.0f);
    // 1 for a solid face that looks straight up, 0.5 for an upright one and 0 for one that looks
    // down.
    const float skyShare = (isThin ? std::abs(normal.y) : normal.y) * 0.5f + 0.5f;
    // Sides that the sun misses would otherwise all be the same.
    const float modelling = 1 + 0.09f * normal.x + 0.05f * normal.z;
    const Vec3 shade = glm::mix(Vec3(style.groundFill), Vec3(style.skyFill), skyShare) * modelling;
    return shade + Vec3(style.sunlight) * sunShare;
}

class Canvas {
public:
    explicit Canvas(int side)
        : size(side),
          depths(static_cast<std::size_t>(side) * side, std::numeric_limits<float>::max()),
          colors(depths.size(), Vec3{0}) {}

    void Fill(const std::array<Projected, 3>& corners) {
        const Vec2 a = corners[0].place;
        const Vec2 b = corners[1].place;
        const Vec2 c = corners[2].place;
        // Twice the triangle's area, negative for one of the two windings. Dividing by it makes
        // the weights positive inside for both, so a two-sided face seen from behind is filled as
        // well.
        const float area = Edge(a, b, c);
        // A triangle seen edge-on covers nothing, and its weights would be divided by nearly zero.
        if (std::abs(area) < 1e-9f) return;
        // The box around the triangle, cut to the canvas. If it lies wholly outside, `high` ends
        // up below `low` and the loops do not run.
        const glm::ivec2 low = glm::max(glm::ivec2(glm::floor(glm::min(a, glm::min(b, c)))), 0);
        const glm::ivec2 high = glm::min(glm::ivec2(glm::ceil(glm::max(a, glm::max(b, c)))), size - 1);
        for (int y = low.y; y <= high.y; ++y)
            for (int x = low.x; x <= high.x; ++x) {
                const Vec2 middle{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
                // Each corner's weight comes from the edge opposite it, and the three add up to 1.
                // For corners (0, 0), (4, 0) and (0, 4) the area is 16, and the pixel middle (0.5,
                // 0.5) gets 12, 2 and 2 over 16: 0.75, 0.125 and 0.125.
                const Vec3 weights = Vec3{Edge(b, c, middle), Edge(c, a, middle), Edge(a, b, middle)} / area;
                // A weight of exactly 0 counts as inside, so that faces sharing an edge leave no
                // gap along it.
                if (weights.x < 0 || weights.y < 0 || weights.z < 0) continue;
                const float depth =
                    weights.x * corners[0].depth + weights.y * corners[1].depth + weights.z * corners[2].depth;
                const std::size_t index = Index(x, y);
                // At equal depth the face that was filled first stays.
                if (depth >= depths[index]) continue;
                depths[index] = depth;
                colors[index] =
                    weights.x * corners[0].color + weights.y * corners[1].color + weights.z * corners[2].color;
            }
    }

    bool IsCovered(int x, int y) const { return depths[Index(x, y)] != std::numeric_limits<float>::max(); }

    // How far each pixel lies from the nearest covered one, in two sweeps, as a chamfer distance.
    void MeasureDistances() {
        constexpr float diagonal = 1.41421356f;
        // If nothing is covered these stay huge, and At gives every pixel an opacity of 0.
        distances.assign(depths.size(), std::numeric_limits<float>::max() / 2);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                if (IsCovered(x, y)) distances[Index(x, y)] = 0;
        const auto relax = [&](int x, int y, int dx, int dy, float step) {
            const int nx = x + dx;
            const int ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= size || ny >= size) return;
            float& distance = distances[Index(x, y)];
            distance = std::min(distance, distances[Index(nx, ny)] + step);
        };
        // This sweep carries distances from smaller x and y, using neighbours it has already
        // settled; the next runs backwards for the other directions. A pixel two columns and one
        // row from a lone covered one gets 1 + 1.414 = 2.414, where the straight line is 2.236.
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                relax(x, y, -1, 0, 1);
                relax(x, y, 0, -1, 1);
                relax(x, y, -1, -1, diagonal);
                relax(x, y, 1, -1, diagonal);
            }
        for (int y = size - 1; y >= 0; --y)
            for (int x = size - 1; x >= 0; --x) {
                relax(x, y, 1, 0, 1);
                relax(x, y, 0, 1, 1);
                relax(x, y, 1, 1, diagonal);
                relax(x, y, -1, 1, diagonal);
            }
    }

    // The colour and opacity of one pixel, the outline included. Needs the distances measured.
    Color At(int x, int y, const PictureStyle& style, float reach) const {
        if (IsCovered(x, y)) return {colors[Index(x, y)], 1};
        // It fades over its last pixel, so that it is soft.
        const float opacity = std::clamp(reach + 0.5f - distances[Index(x, y)], 0.0f, 1.0f) * style.outline.a;
        // With a reach of 4.5, a pixel 4 away has the outline's full alpha, one 4.5 away half of
        // it, and one 5 away none.
        return {Vec3(style.outline), opacity};
    }

private:
    static float Edge(Vec2 from, Vec2 to, Vec2 point) {
        return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
    }

    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * size + x; }

    int size;
    // The largest float marks a pixel that nothing covers. It is declared before `colors`, whose
    // size the constructor takes from it.
    std::vector<float> depths;
    std::vector<Vec3> colors;
    // Empty until MeasureDistances has run.
    std::vector<float> distances;
};

} // namespace

Bitmap PictureOf(std::span<const Face> faces, int size, const PictureStyle& style) {
    const int scale = std::max(style.supersampling, 1);
    const int drawn = size * scale;
    const Eye eye(style.heading, style.tilt);

    // Set the wrong way round, so that the first corner replaces both.
    Vec2 low{std::numeric_limits<float>::max()};
    Vec2 high{std::numeric_limits<float>::lowest()};
    for (const Face& face : faces)
        for (const Corner& corner : face.corners) {
            low = glm::min(low, eye.Flat(corner.position));
            high = glm::max(high, eye.Flat(corner.position));
        }
    Bitmap picture(glm::ivec2{size});
    // With no faces, `low` and `high` still hold their starting values and cannot frame anything.
    if (faces.empty()) return picture;

    // Framed on what is seen, the longer side filling the picture within its margins.
    const Vec2 extent = glm::max(high - low, 1e-6f);
    const float fill = static_cast<float>(drawn) * (1 - 2 * style.margin);
    // For a size of 64 at the default style, 192 pixels are drawn each way and 161.28 of them
    // filled, so a thing 2 m long gets 80.64 pixels to the metre.
    const float pixelsPerMetre = fill / std::max(extent.x, extent.y);
    const Vec2 offset = Vec2{static_cast<float>(drawn) / 2} - (low + high) / 2.0f * pixelsPerMetre;

    Canvas canvas(drawn);
    for (const Face& face : faces) {
        const Vec3 a = face.corners[0].position;
        Vec3 normal = glm::cross(face.corners[1].position - a, face.corners[2].position - a);
        // A face without area has no normal to take.
        if (glm::dot(normal, normal) < 1e-20f) continue;
        normal = glm::normalize(face.litAs.value_or(normal));
        const bool isTowardsEye = glm::dot(normal, eye.forward) < 0;
        if (!isTowardsEye && !face.twoSided) continue;
        // Only two-sided faces get here, and LightOf ignores the sign of their sun and sky shares,
        // so the turn changes just its modelling term.
        if (!isTowardsEye) normal = -normal;
        const Vec3 light = LightOf(normal, face.twoSided, style);
        std::array<Projected, 3> corners;
        for (std::size_t index = 0; index < 3; ++index) {
            const Corner& corner = face.corners[index];
            const Vec3 lit = glm::mix(light, Vec3{1}, corner.glow);
            // The depth stays in metres, since it is only compared with other depths.
            corners[index] = {eye.Flat(corner.position) * pixelsPerMetre + offset,
                              glm::dot(corner.position, eye.forward), Vec3(corner.color) * lit};
        }
        canvas.Fill(corners);
    }

    canvas.MeasureDistances();
    // Distances are counted in the canvas's pixels, so a width of 1.5 at a supersampling of 3 is a
    // reach of 4.5.
    const float reach = style.outlineWidth * static_cast<float>(scale);
    const float share = 1.0f / static_cast<float>(scale * scale);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            Color sum{0};
            for (int sy = 0; sy < scale; ++sy)
                for (int sx = 0; sx < scale; ++sx) {
                    const Color pixel = canvas.At(x * scale + sx, y * scale + sy, style, reach);
                    // Colours are capped before averaging, so that one overbright sample cannot
                    // outweigh its neighbours at an edge, and multiplied by opacity, so that clear
                    // samples add no colour.
                    sum += Color{glm::min(Vec3(pixel), Vec3{1}) * pixel.a, pixel.a};
                }
            // The half rounds to the nearest step. Three white samples of nine, the rest clear,
            // give 85 in all four channels.
            picture.At(x, y) = glm::u8vec4(glm::clamp(sum * share, 0.0f, 1.0f) * 255.0f + 0.5f);
        }
    return picture;
}

} // namespace Tolvan
