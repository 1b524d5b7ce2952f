// A model in the making: parts (parts.h) that are painted, bent, placed and added together. Each step changes the shape
// and gives it back, so that steps chain:
//
//     Shape stump = Lathe({{0.5f, 0}, {0.35f, 0.2f}, {0.3f, 0.7f}}, 7).Jitter(0.04f).Paint(Palette::bark).Solid();
//     stump += Lump({0.1f, 0.04f, 0.1f}).Paint(Palette::red).Move({0.3f, 0.4f, 0});
#pragma once

#include "engine/render/mesh.h"

#include <functional>

namespace Tolvan {

// What stops a walker: a box, or an upright post with rounded ends that fills that box.
struct Obstacle {
    enum class Kind { Box, Post, Floor };

    Kind kind;
    // Its centre, its turn and its size.
    Transform box;
};

// Where something burns.
struct Flame {
    Vec3 position;
    // Its height, in metres.
    float size;
    Color color;
};

class Shape {
public:
    std::vector<Face> faces;
    std::vector<Obstacle> obstacles;
    std::vector<Flame> flames;

    Shape& operator+=(const Shape& other);
    friend Shape operator+(Shape first, const Shape& second) { return std::move(first += second); }

    // Seen from the front, the corners run clockwise.
    void AddTriangle(Vec3 a, Vec3 b, Vec3 c);
    void AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d);

    Bounds Extent() const;

    // These take the obstacles and flames along. Scale before turning what has obstacles.
    Shape& Place(const Transform& transform);
    Shape& Move(Vec3 offset) { return Place({.position = offset}); }
    Shape& Turn(Vec3 degrees) { return Place({.rotation = FromEuler(degrees)}); }
    Shape& Turn(float heading) { return Turn({0, heading, 0}); }
    Shape& Scale(Vec3 factors) { return Place({.scale = factors}); }
    Shape& Scale(float factor) { return Scale(Vec3{factor}); }
    // Adds its own reflection, left for right.
    Shape& Mirror();

    Shape& Warp(const std::function<Vec3(Vec3)>& moved);
    // Narrows it upwards, to this fraction at the top.
    Shape& Taper(float top);
    // Corners that meet stay together.
    Shape& Jitter(float metres, int seed = 0);
    // Takes away the faces whose middles are picked.
    Shape& Cut(const std::function<bool(Vec3)>& isGone);

    Shape& Paint(Color color);
    Shape& Paint(Color bottom, Color top);
    // Whole faces, picked by their middles.
    Shape& PaintWhere(Color color, const std::function<bool(Vec3)>& isPicked);
    // The faces that look up, as moss lies on a stone. `level` is the least height of their normals.
    Shape& PaintTops(Color color, float level = 0.75f);
    // Makes each face, or each run of faces, a little lighter or darker. They then share no vertices, so leave it out
    // of far forms.
    Shape& Mottle(float amount = 0.06f, int run = 1);
    // Darker towards y = 0, from this height down.
    Shape& ShadeFoot(float height, float brightness = 0.62f);
    Shape& Glow(float amount = 1);

    // By this much at the corner furthest from the root, and not at all at the root.
    Shape& Sway(float metres, Vec3 root = Vec3{0});
    Shape& TwoSided();
    // Gives a shell an inside, in a darker shade.
    Shape& Line(float brightness = 0.7f);
    // Bends its lighting towards that of level ground, wholly at 1: foliage is softer than its faces.
    Shape& LightFromAbove(float amount = 1);

    // Adds an obstacle around it as it now lies, `fill` times as wide.
    Shape& Solid(Obstacle::Kind kind = Obstacle::Kind::Box, float fill = 1);
    Shape& Walkable() { return Solid(Obstacle::Kind::Floor); }

private:
    Shape& EachCorner(auto&& change) {
        for (Face& face : faces)
            for (Corner& corner : face.corners) change(corner);
        return *this;
    }
};

// How finely a model is made, for near, middling and far.
class Form {
public:
    static constexpr int count = 3;

    explicit constexpr Form(int coarseness = 0) : level(coarseness) {}

    bool IsFull() const { return level == 0; }
    bool IsDistant() const { return level == 2; }

    template <class T>
    T Pick(T full, T middle, T distant) const {
        return std::array{full, middle, distant}[level];
    }

private:
    int level;
};

// Makes one variant of a model, in one form.
using Recipe = Shape (*)(int variant, Form form);

// The full form, with the simpler ones behind it.
MeshPtr MeshOf(Recipe recipe, int variant = 0);

} // namespace Tolvan
