/*
 * Builds models as lists of coloured triangles, with their obstacles and flames, and bends, paints
 * and places them. Each step rewrites the shape in place, so the order of a chain matters: steps
 * that go by relative height or size measure the shape as it then is, and steps that shade work on
 * the colour already there, so they follow the painting. MeshOf turns a finished recipe into
 * linked meshes.
 */
#include "content/shapes/shape.h"

#include "content/shapes/noise.h"

#include <algorithm>

namespace Tolvan {
namespace {

Vec3 MiddleOf(const Face& face) {
    return (face.corners[0].position + face.corners[1].position + face.corners[2].position) / 3.0f;
}

// Three different corners in one line pass AddTriangle but span no area. Such a face counts as
// looking up, since normalizing a zero vector would give NaN.
Vec3 NormalOf(const Face& face) {
    const auto& [a, b, c] = face.corners;
    const Vec3 across = glm::cross(b.position - a.position, c.position - a.position);
    return across == Vec3{0} ? Axis::up : glm::normalize(across);
}

glm::ivec3 CellOf(Vec3 point) {
    return glm::floor(point * 97.0f + 0.37f);
}

float HeightWithin(const Bounds& bounds, Vec3 point) {
    return (point.y - bounds.min.y) / std::max(bounds.Size().y, 1e-4f);
}

} // namespace

Shape& Shape::operator+=(const Shape& other) {
    faces.insert(faces.end(), other.faces.begin(), other.faces.end());
    obstacles.insert(obstacles.end(), other.obstacles.begin(), other.obstacles.end());
    flames.insert(flames.end(), other.flames.begin(), other.flames.end());
    return *this;
}

void Shape::AddTriangle(Vec3 a, Vec3 b, Vec3 c) {
    if (a != b && b != c && c != a) faces.push_back({{{{a}, {b}, {c}}}});
}

// Split along a-c. Where corners coincide the empty half is dropped, so (a, b, c, c) leaves one
// triangle.
void Shape::AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

Bounds Shape::Extent() const {
    Bounds bounds;
    for (const Face& face : faces)
        for (const Corner& corner : face.corners) bounds.Include(corner.position);
    return bounds;
}

// Scales, then turns, then moves. `litAs` is not turned, so a partial LightFromAbove belongs after
// the last turn.
Shape& Shape::Place(const Transform& transform) {
    for (Obstacle& obstacle : obstacles) obstacle.box = transform.ToOuter(obstacle.box);
    for (Flame& flame : flames) {
        flame.position = transform.ToOuter(flame.position);
        flame.size *= transform.scale.y;
    }
    const glm::mat3 turn = glm::mat3_cast(transform.rotation);
    return EachCorner(
        [&](Corner& corner) { corner.position = transform.position + turn * (transform.scale * corner.position); });
}

Shape& Shape::Mirror() {
    Shape image = *this;
    image.EachCorner([](Corner& corner) { corner.position.x *= -1; });
    for (Face& face : image.faces) {
        // A reflection reverses the winding, so two corners change places to keep the face
        // clockwise from its front.
        std::swap(face.corners[1], face.corners[2]);
        if (face.litAs) face.litAs->x *= -1;
    }
    for (auto& [kind, box] : image.obstacles) {
        box.position.x *= -1;
        // A turn about x survives the reflection, while those about y and z reverse: 30 degrees
        // about y becomes -30.
        box.rotation = {box.rotation.w, box.rotation.x, -box.rotation.y, -box.rotation.z};
    }
    for (Flame& flame : image.flames) flame.position.x *= -1;
    return *this += image;
}

Shape& Shape::Warp(const std::function<Vec3(Vec3)>& moved) {
    return EachCorner([&](Corner& corner) { corner.position = moved(corner.position); });
}

Shape& Shape::Taper(float top) {
    // The bounds are captured before any corner moves. Widths shrink towards the y axis, not the
    // shape's own middle: with `top` at 0.5, a corner halfway up keeps 0.75 of its x and z.
    return Warp([top, bounds = Extent()](Vec3 point) {
        const float width = glm::mix(1.0f, top, HeightWithin(bounds, point));
        return point * Vec3{width, 1, width};
    });
}

Shape& Shape::Jitter(float metres, int seed) {
    return Warp([=](Vec3 point) {
        const glm::ivec3 cell = CellOf(point);
        // The shift depends on nothing but cell and seed, so corners at one point move alike. Seed
        // 0 uses speckles 0 to 2 and seed 1 uses 3 to 5, so they share none.
        return point + metres * Vec3{Speckle(cell, seed * 3), Speckle(cell, seed * 3 + 1), Speckle(cell, seed * 3 + 2)};
    });
}

Shape& Shape::Cut(const std::function<bool(Vec3)>& isGone) {
    std::erase_if(faces, [&](const Face& face) { return isGone(MiddleOf(face)); });
    return *this;
}

Shape& Shape::Paint(Color color) {
    return EachCorner([&](Corner& corner) { corner.color = color; });
}

Shape& Shape::Paint(Color bottom, Color top) {
    const Bounds bounds = Extent();
    return EachCorner(
        [&](Corner& corner) { corner.color = glm::mix(bottom, top, HeightWithin(bounds, corner.position)); });
}

Shape& Shape::PaintWhere(Color color, const std::function<bool(Vec3)>& isPicked) {
    for (Face& face : faces)
        if (isPicked(MiddleOf(face)))
            for (Corner& corner : face.corners) corner.color = color;
    return *this;
}

Shape& Shape::PaintTops(Color color, float level) {
    for (Face& face : faces)
        if (NormalOf(face).y >= level)
            for (Corner& corner : face.corners) corner.color = color;
    return *this;
}

Shape& Shape::Mottle(float amount, int run) {
    for (std::size_t index = 0; index < faces.size(); ++index) {
        // The first face of a run decides for all of it: with `run` at 2, faces 4 and 5 both use
        // the middle of face 4, which keeps the halves of a quad alike. `run` must not be 0.
        const float brightness = 1 + amount * Speckle(CellOf(MiddleOf(faces[index - index % run])), 0);
        for (Corner& corner : faces[index].corners) corner.color = Shaded(corner.color, brightness);
    }
    return *this;
}

Shape& Shape::ShadeFoot(float height, float brightness) {
    return EachCorner([&](Corner& corner) {
        corner.color = Shaded(corner.color, glm::mix(brightness, 1.0f, Ramp(0, height, corner.position.y)));
    });
}

Shape& Shape::Glow(float amount) {
    return EachCorner([&](Corner& corner) { corner.glow = amount; });
}

Shape& Shape::Sway(float metres, Vec3 root) {
    float furthest = 0;
    EachCorner([&](const Corner& corner) { furthest = std::max(furthest, glm::distance(corner.position, root)); });
    return EachCorner([&](Corner& corner) {
        // Squared below, so that it bends like a stem: a corner halfway out gets a quarter of the
        // sway.
        const float along = glm::distance(corner.position, root) / furthest;
        corner.sway += metres * along * along;
    });
}

Shape& Shape::TwoSided() {
    for (Face& face : faces) face.twoSided = true;
    return *this;
}

Shape& Shape::Line(float brightness) {
    // Copies the faces alone, so that obstacles and flames are not doubled.
    Shape inside{.faces = faces};
    for (Face& face : inside.faces) std::swap(face.corners[1], face.corners[2]);
    return *this += inside.EachCorner([&](Corner& corner) { corner.color = Shaded(corner.color, brightness); });
}

Shape& Shape::LightFromAbove(float amount) {
    for (Face& face : faces) {
        const Vec3 normal = NormalOf(face);
        face.litAs = glm::mix(face.twoSided && normal.y < 0 ? -normal : normal, Axis::up, amount);
    }
    return *this;
}

Shape& Shape::Solid(Obstacle::Kind kind, float fill) {
    const Bounds bounds = Extent();
    // Level with the axes. Place carries the box along later but Warp does not, so bend the shape
    // first.
    obstacles.push_back({kind, {bounds.Center(), noRotation, bounds.Size() * Vec3{fill, 1, fill}}});
    return *this;
}

MeshPtr MeshOf(Recipe recipe, int variant) {
    MeshPtr mesh;
    // Coarsest first, because each mesh is handed the next simpler one: level 2 gets null, and
    // level 0 is returned.
    for (int level = Form::count - 1; level >= 0; --level) mesh = MakeMesh(recipe(variant, Form(level)).faces, mesh);
    return mesh;
}

} // namespace Tolvan
