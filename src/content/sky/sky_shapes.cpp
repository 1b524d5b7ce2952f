/*
 * Makes the meshes of the clouds, moon and stars, set around the origin at their full distance.
 * Each piece is built small or flat, moved out along +z and, for clouds and stars, turned to its
 * place in the sky. The random generators have fixed seeds and are drawn from in order, so the sky
 * is the same each time, and one more draw changes what comes after it.
 */
#include "content/sky/sky_shapes.h"

#include "content/shapes/parts.h"
#include "engine/core/random.h"

namespace Tolvan {
namespace {

// Nearer than the moon at 3700 and the stars at 3800, so that clouds pass in front of both.
constexpr float cloudDistance = 2900;
constexpr float starDistance = 3700;

// Facing back at the origin, from straight ahead.
Shape Disc(float radius, int sides, Color center, Color rim, Vec2 offset = Vec2{0}) {
    Shape disc;
    // Runs from +y towards +x, which is clockwise as seen from the origin: of 20 sides, side 5
    // lies at (radius, 0, 0).
    const auto onRim = [&](int side) {
        return FromEuler({0, 0, -360.0f * static_cast<float>(side) / static_cast<float>(sides)}) * Vec3{0, radius, 0};
    };
    // Faces are added directly, as AddTriangle takes no colours and the fade needs one for each
    // corner.
    for (int side = 0; side < sides; ++side)
        disc.faces.push_back({{Corner{Vec3{0}, center}, Corner{onRim(side), rim}, Corner{onRim(side + 1), rim}}});
    return disc.Move({offset, starDistance});
}

// Heaped in the middle, and flat below.
Shape Cloud(RandomGenerator& random) {
    const int heaps = random.IntegerBetween(3, 5);
    Shape cloud = Row(heaps, [&](float along) {
        // The last factor is 0.42 at both ends and 0.97 in the middle, which heaps the cloud up
        // there.
        const float radius = random.Between(0.8f, 1.2f) * (0.42f + 2.2f * along * (1 - along));
        return Lump(Vec3{1.25f, 0.8f, 1} * radius, 6, 3)
            .Turn(random.Between(-25, 25))
            .Move({(along - 0.5f) * static_cast<float>(heaps) * 0.8f, radius * 0.3f, random.Between(-0.4f, 0.4f)});
    });
    // For a negative y the larger value is y x 0.15, so -1 becomes -0.15, while heights above 0
    // stay as they are.
    return cloud.Jitter(0.08f).Warp(
        [](Vec3 point) { return Vec3{point.x, std::max(point.y, point.y * 0.15f), point.z}; });
}

} // namespace

std::vector<MeshPtr> CloudMeshes() {
    constexpr int count = 22;
    RandomGenerator random(11);
    std::vector<MeshPtr> clouds;
    for (int i = 0; i < count; ++i) {
        // Most lie low, as clouds do that are far away.
        const float height = std::array{0.1f, 0.55f, 0.25f, 1.0f, 0.0f, 0.4f}[i % 6];
        const float elevation = 4 + 26 * height * random.Between(0.8f, 1.2f);
        // Clouds stand about 16 degrees apart. A shift of at most 0.3 of a step leaves neighbours
        // at least 0.4 of a step between their headings.
        const float heading = (static_cast<float>(i) + random.Between(-0.3f, 0.3f)) * 360 / count;
        const float size = random.Between(100, 190) + 50 * height;
        const Vec3 place = FromEuler({-elevation, 0, 0}) * Vec3{0, 0, cloudDistance};
        // The order matters: scaled about its own middle, moved out and up, then swung round the
        // origin to its heading.
        clouds.push_back(MakeMesh(Cloud(random).Scale(size).Move(place).Turn(heading).faces));
    }
    return clouds;
}

MeshPtr MoonMesh() {
    constexpr Color shine = Rgb(0xf4f6ff);
    constexpr Color crater = Rgb(0xcbd4f0);
    Shape moon = Disc(620, 20, Rgb(0x9db8ff, 0.3f), Rgb(0x9db8ff, 0));
    moon += Disc(165, 20, shine, Rgb(0xe2e9ff));
    // x and y are the crater's centre and z its radius.
    for (const Vec3 spot :
         {Vec3{-55, 55, 44}, Vec3{62, 18, 27}, Vec3{5, -78, 34}, Vec3{-84, -42, 17}, Vec3{48, 96, 15}})
        moon += Disc(spot.z, 8, crater, crater, spot);
    return MakeMesh(moon.faces);
}

MeshPtr StarsMesh() {
    RandomGenerator random(5);
    Shape stars;
    for (int i = 0; i < 1400; ++i) {
        // The fourth power makes bright stars rare: a draw of 0.5 gives 0.06, so half of them are
        // at most that bright.
        const float brightness = std::pow(random.Fraction(), 4.0f);
        const Color color =
            WithAlpha(glm::mix(Rgb(0xbcd2ff), Rgb(0xfff0d0), random.Fraction()), 0.45f + 0.55f * brightness);
        const float radius = 7 + 4 * brightness;
        stars += Shape{{Face{{Corner{{-radius, -radius * 0.6f, 0}, color}, Corner{{0, radius, 0}, color},
                              Corner{{radius, -radius * 0.6f, 0}, color}}}}}
                     .Move({0, 0, starDistance + 100})
                     .Place({.rotation = LookRotation(random.InUnitBall())});
    }
    return MakeMesh(stars.faces);
}

} // namespace Tolvan
