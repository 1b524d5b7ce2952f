#include "engine/render/mesh_picture.h"

#include <gtest/gtest.h>

namespace Tolvan {
namespace {

constexpr int size = 50;

// Looked at straight on from +z, so that world +x is the picture's left and y is its up.
constexpr PictureStyle headOn{.heading = 0, .tilt = 0, .margin = 0.1f, .supersampling = 2};

Corner Glowing(Vec3 position) {
    return {.position = position, .color = Colors::white, .glow = 1};
}

// A right triangle a metre on a side with its right angle at the origin, facing +z.
Face Triangle(bool twoSided = false) {
    return {.corners = {Glowing({0, 0, 0}), Glowing({1, 0, 0}), Glowing({0, 1, 0})}, .twoSided = twoSided};
}

Face Reversed(Face face) {
    std::swap(face.corners[1], face.corners[2]);
    return face;
}

TEST(MeshPictureTest, ATriangleIsDrawnWhereItIsSeenWithASoftOutlineAndNothingElsewhere) {
    const Bitmap picture = PictureOf(std::array{Triangle()}, size, headOn);
    ASSERT_EQ(picture.size, glm::ivec2(size));
    // Its right angle lies at the lower right, so the upper left half is empty.
    EXPECT_EQ(picture.At(40, 10), glm::u8vec4(255)) << "inside, it shows its own colour, glowing";
    EXPECT_EQ(picture.At(30, 25), glm::u8vec4(255));
    EXPECT_EQ(picture.At(10, 40), glm::u8vec4(0)) << "far from it, nothing";
    EXPECT_EQ(picture.At(1, 1), glm::u8vec4(0)) << "in the margin, nothing";

    // Just beyond its long side the outline is dark and partly clear, and its colours are multiplied by its opacity.
    const glm::u8vec4 edge = picture.At(24, 25);
    EXPECT_GT(edge.a, 0);
    EXPECT_LT(edge.r, 128);
    EXPECT_LE(edge.r, edge.a);
}

TEST(MeshPictureTest, OnlyTheFrontOfAOneSidedFaceIsSeen) {
    EXPECT_EQ(PictureOf(std::array{Reversed(Triangle())}, size, headOn).At(40, 10), glm::u8vec4(0));
    EXPECT_EQ(PictureOf(std::array{Reversed(Triangle(true))}, size, headOn).At(40, 10), glm::u8vec4(255));
    EXPECT_EQ(PictureOf(std::span<const Face>{}, size, headOn).pixels, std::vector(size * size, glm::u8vec4(0)));
}

TEST(MeshPictureTest, TheNearerFaceHidesTheOneBehindIt) {
    Face behind = Triangle();
    Face before = Triangle();
    for (std::size_t index = 0; index < 3; ++index) {
        behind.corners[index].color = Colors::black;
        before.corners[index].position.z += 0.5f;
    }
    for (const auto& faces : {std::array{behind, before}, std::array{before, behind}})
        EXPECT_EQ(PictureOf(faces, size, headOn).At(40, 10), glm::u8vec4(255));
}

// Whatever its size and wherever it lies, a thing fills the picture within the margins, in the middle.
TEST(MeshPictureTest, AThingIsFramedOnItsBounds) {
    for (const auto& [scale, place] :
         {std::pair{Vec3{3, 1, 1}, Vec3{0}}, std::pair{Vec3{0.03f, 0.01f, 1}, Vec3{40, -7, 300}}}) {
        const auto corner = [&](float x, float y) { return Glowing(Vec3{x, y, 0} * scale + place); };
        const std::array quad{Face{.corners = {corner(0, 0), corner(1, 0), corner(1, 1)}},
                              Face{.corners = {corner(0, 0), corner(1, 1), corner(0, 1)}}};
        Bitmap picture = PictureOf(quad, size, headOn);
        const glm::ivec2 corner00 = picture.Trim();
        // Three wide and one high, with an outline of a pixel and a half around it.
        EXPECT_NEAR(picture.size.x, 40 + 3, 1.5);
        EXPECT_NEAR(picture.size.y, 40.0 / 3 + 3, 1.5);
        EXPECT_NEAR(corner00.x + picture.size.x / 2.0, size / 2.0, 1);
        EXPECT_NEAR(corner00.y + picture.size.y / 2.0, size / 2.0, 1);
    }
}

// Of a cube seen from the front and the right, the top is lit most and the side away from the sun least, and none is
// black. From there its front, which faces +z, is on the right.
TEST(MeshPictureTest, TheSunLightsTheFacesThatLookTowardsIt) {
    const auto square = [](Vec3 middle, Vec3 across, Vec3 up) {
        const auto at = [&](float x, float y) { return Corner{.position = middle + across * x + up * y}; };
        return std::array{Face{.corners = {at(-1, -1), at(-1, 1), at(1, 1)}},
                          Face{.corners = {at(-1, -1), at(1, 1), at(1, -1)}}};
    };
    std::vector<Face> cube;
    for (const auto& side : {square({0, 1, 0}, {1, 0, 0}, {0, 0, 1}), square({0, 0, 1}, {-1, 0, 0}, {0, 1, 0}),
                             square({1, 0, 0}, {0, 0, 1}, {0, 1, 0})})
        cube.insert(cube.end(), side.begin(), side.end());
    const PictureStyle style{.heading = 45,
                             .tilt = 35,
                             .toSun = {-0.3f, 1, 0.6f},
                             .sunlight = Shaded(Colors::white, 0.5f),
                             .skyFill = Shaded(Colors::white, 0.5f),
                             .groundFill = Shaded(Colors::white, 0.3f)};
    const Bitmap picture = PictureOf(cube, 60, style);
    const glm::u8vec4 top = picture.At(30, 45);
    const glm::u8vec4 front = picture.At(42, 20);
    const glm::u8vec4 right = picture.At(18, 20);
    for (const glm::u8vec4 face : {top, front, right}) EXPECT_EQ(face.a, 255);
    EXPECT_GT(top.r, front.r);
    EXPECT_GT(front.r, right.r);
    EXPECT_GT(right.r, 60);
}

} // namespace
} // namespace Tolvan
