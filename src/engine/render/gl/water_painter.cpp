/*
 * Draws each sheet of water with one shared grid of triangles, so that sheets differ only in their
 * uniforms and in the pass chosen by their detail. The constructor makes the ripple texture and
 * the grid once. Each frame, the public Draw picks the sheets in order and the private one sets
 * the uniforms and draws. The ripple texture is bound in the constructor and not again here, so
 * its texture unit has to be left alone.
 */
#include "engine/render/gl/water_painter.h"

#include "engine/core/node.h"
#include "engine/core/random.h"
#include "engine/render/water_surface.h"

#include <algorithm>
#include <numbers>

namespace Tolvan {
namespace {

constexpr int rippleResolution = 256;
constexpr float horizonDistance = 2500;

// Around the eye, and finest there: one triangle to the horizon would be too coarse to say where a pixel lies.
std::vector<Vec2> MakeGrid() {
    constexpr std::array lines{-horizonDistance, -300.0f, -30.0f, 0.0f, 30.0f, 300.0f, horizonDistance};
    std::vector<Vec2> corners;
    // Six strips each way give 36 squares of two triangles, 216 vertices in all. Both loops start
    // at 1 because each square reaches back to the line before.
    for (std::size_t z = 1; z < lines.size(); ++z)
        for (std::size_t x = 1; x < lines.size(); ++x)
            for (const glm::uvec2 back : {glm::uvec2{1, 1}, {1, 0}, {0, 0}, {1, 1}, {0, 0}, {0, 1}})
                corners.emplace_back(lines[x - back.x], lines[z - back.y]);
    return corners;
}

// A sum of waves that all repeat with the picture: its slopes, and bright lines where it is at rest.
std::vector<PackedColor> MakeRipples() {
    constexpr float fullTurn = 2 * std::numbers::pi_v<float>;
    std::array<float, rippleResolution> sines{};
    for (int i = 0; i < rippleResolution; ++i) sines[i] = std::sin(fullTurn * static_cast<float>(i) / rippleResolution);

    RandomGenerator random(7);
    std::vector<Vec3> sums(std::size_t{rippleResolution} * rippleResolution, Vec3{0});
    for (int wave = 0; wave < 22; ++wave) {
        const float angle = static_cast<float>(wave) * 2.4f;
        const Vec2 heading{std::cos(angle), std::sin(angle)};
        // Whole numbers of waves make the picture join up at its edges. Wave 0 heads along x, so a
        // random length of 6.3 becomes 6 repeats across and 0 down.
        const glm::ivec2 repeats(glm::round(heading * random.Between(4, 15)));
        const int phase = random.IntegerBetween(0, rippleResolution - 1);
        for (unsigned i = 0; i < sums.size(); ++i) {
            // Negative repeats wrap around as unsigned numbers, which still gives the right
            // remainder because the resolution is a power of two: -3 becomes 2^32 - 3, and that
            // modulo 256 is 253.
            const unsigned along = phase + repeats.x * (i % rippleResolution) + repeats.y * (i / rippleResolution);
            sums[i] += Vec3{heading * sines[along % rippleResolution],
                            sines[(along + rippleResolution / 4) % rippleResolution]};
        }
    }

    std::vector<PackedColor> texels(sums.size());
    std::ranges::transform(sums, texels.begin(), [](Vec3 sum) {
        // A slope of 0 is stored as 0.5, and a sum of 2 as 0.65. Brightness is 1 where the third
        // sum is 0, about 0.2 where it is 1, and gone from about 1.8 on.
        return Color{Vec2(sum) * 0.075f + 0.5f, std::pow(std::max(1 - std::abs(sum.z) * 0.55f, 0.0f), 2.0f), 1};
    });
    return texels;
}

} // namespace

WaterPainter::WaterPainter(const std::filesystem::path& shaders)
    : passes{Pass(shaders / "water.glsl", Coverage::Blended),
             Pass(shaders / "water.glsl", Coverage::Blended, {"RIPPLING"}),
             Pass(shaders / "water.glsl", Coverage::Blended, {"RIPPLING", "SPARKLING"})} {
    BindTexture(TextureUnit::ripples, ripples);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rippleResolution, rippleResolution, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 MakeRipples().data());
    glGenerateMipmap(GL_TEXTURE_2D);
    Gl::SetSampling(GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR, GL_REPEAT);

    const std::vector<Vec2> grid = MakeGrid();
    gridVertexCount = static_cast<GLsizei>(grid.size());
    glBindVertexArray(layout);
    // The vertex array must be bound already, and the buffer filled before Attribute, which
    // records the buffer bound at that moment.
    Gl::Fill<Vec2>(GL_ARRAY_BUFFER, gridVertices, grid, GL_STATIC_DRAW);
    Gl::Attribute(0, 2, GL_FLOAT, sizeof(Vec2), 0);
}

// A sea skips the visibility test. Other sheets are tested by a sphere over half their diagonal:
// one of 6 by 8 metres gets a radius of 5.
void WaterPainter::Draw(const HeightField& ground, const Viewpoint& viewpoint) const {
    glBindVertexArray(layout);
    // The sea first, since every other water lies above it.
    for (const bool sea : {true, false})
        for (const WaterSurface* water : WaterSurface::All())
            if (water->isSea == sea &&
                (sea || viewpoint.Sees({water->GetNode().Position(), glm::length(water->size) / 2})))
                Draw(*water, ground);
}

void WaterPainter::Draw(const WaterSurface& water, const HeightField& ground) const {
    const Pass& pass = passes[static_cast<std::size_t>(water.detail)];
    pass.Begin();

    const Vec3 center = water.GetNode().Position();
    const Vec2 half = water.isSea ? Vec2{2 * horizonDistance} : water.size / 2.0f;
    const auto points = static_cast<float>(ground.Cells() + 1);
    // Keeps the offset from 0 up to 10 however long the water has flowed; glm::mod rounds down, so
    // -3 becomes 7.
    const Vec2 offset = glm::mod(water.textureOffset, 10.0f);
    glUniform4f(pass.Uniform("edges"), center.x - half.x, center.z - half.y, center.x + half.x, center.z + half.y);
    glUniform1f(pass.Uniform("level"), center.y);
    // Scale and shift from metres to the middles of the height texels. With 4 cells of 2 metres
    // there are 5 points: position 0 maps to 0.1 and position 8 to 0.9, the middles of the first
    // and last texel.
    glUniform2f(pass.Uniform("groundMapping"), 1 / (points * ground.CellSize()), 0.5f / points);
    glUniform2f(pass.Uniform("rippleOffset"), offset.x, offset.y);
    glUniform3fv(pass.Uniform("shallowColor"), 1, &water.shallowColor.r);
    glUniform3fv(pass.Uniform("deepColor"), 1, &water.deepColor.r);
    glUniform1f(pass.Uniform("opaqueDepth"), water.opaqueDepth);
    glUniform1f(pass.Uniform("surf"), water.isSea ? 1 : 0);
    glDrawArrays(GL_TRIANGLES, 0, gridVertexCount);
}

} // namespace Tolvan
