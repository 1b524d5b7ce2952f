/*
 * Gathers triangles on the CPU in one list of vertices and hands them to the device in a single
 * draw. The blob path and the particle path each append to that list and then flush it, and the
 * flush leaves it empty for the next. Colours are multiplied by their alpha before they are
 * packed, and each corner has a rim coordinate for the shader. The vertex layout is recorded once,
 * when the painter is made, and the flush relies on it.
 */
#include "engine/render/gl/speck_painter.h"

#include "engine/core/node.h"
#include "engine/render/particles.h"

#include <algorithm>

namespace Tolvan {
namespace {

constexpr float blobDistance = 45;
constexpr Color blobColor{0.01f, 0.04f, 0.1f, 0.4f};

// By distance over the size of a particle: where it is too small to see.
constexpr float speckRatio = 500;

// Two triangles, and a fan of four.
constexpr std::array square{Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, 1}, Vec2{-1, -1}, Vec2{1, 1}, Vec2{1, -1}};
constexpr std::array squareRim{Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, 1}, Vec2{1, -1}, Vec2{-1, -1}};

Color Premultiplied(Color color) {
    return {Vec3(color) * color.a, color.a};
}

} // namespace

SpeckPainter::SpeckPainter(const std::filesystem::path& shaders) : pass(shaders / "speck.glsl", Coverage::Blended) {
    // GL ties an attribute to the array buffer that is bound when the attribute is set, so the
    // layout and the buffer are bound first.
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    Gl::Attribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    Gl::Attribute(1, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    Gl::Attribute(2, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, rim));
}

std::size_t SpeckPainter::DrawBlobs(std::span<const SelectedMesh> meshes, const HeightField* ground, Vec3 eye) {
    for (const SelectedMesh& mesh : meshes) {
        if (mesh.distance > blobDistance || !mesh.renderer || mesh.renderer->blobRadius <= 0) continue;
        const Vec3 foot = mesh.pose.position;
        // A foot a metre or more off the ground's height, as on a bridge, gets a level blob at its
        // own height.
        const bool isOnGround = ground && std::abs(ground->HeightAt(OnMap(foot)) - foot.y) < 1;
        // Fades over the last ten metres: full strength up to 35, half at 40, nothing at 45. The
        // colour is premultiplied, so one factor on all four channels is enough.
        const PackedColor color = Premultiplied(blobColor) * std::min((blobDistance - mesh.distance) / 10, 1.0f);

        const auto add = [&](Vec2 rim) {
            const Vec2 place = OnMap(foot) + rim * mesh.renderer->blobRadius * mesh.pose.scale.x * 1.3f;
            const Vec3 lying{place.x, (isOnGround ? ground->HeightAt(place) : foot.y) + 0.02f, place.y};
            // Drawn a little nearer than it is, so that a bump in the ground does not cut through it.
            vertices.push_back({glm::mix(lying, eye, 0.04f), color, rim});
        };
        // Four triangles that meet in the middle let the blob follow the ground at five places,
        // its centre as well as its corners.
        for (std::size_t side = 1; side < squareRim.size(); ++side)
            for (const Vec2 rim : {Vec2{0}, squareRim[side - 1], squareRim[side]}) add(rim);
    }
    return Flush();
}

std::size_t SpeckPainter::DrawParticles(const Viewpoint& viewpoint, LayerMask layers, const FrameBlock& frame) {
    const Color light{frame.AverageLight(), 1};
    for (const ParticleEmitter* emitter : ParticleEmitter::All()) {
        const ParticleStyle& style = emitter->style;
        const Node& node = emitter->GetNode();
        // An emitter whose particles are at most 0.1 in size is left out beyond 50.
        const float visibleWithin = speckRatio * std::max(style.startSize, style.endSize);
        if (!layers.Contains(node.layer) || glm::distance(node.Position(), viewpoint.eye) > visibleWithin ||
            !viewpoint.Sees({node.Position(), emitter->Reach()}))
            continue;

        for (int number = 0; number < style.count; ++number) {
            const ParticleEmitter::Particle particle = emitter->At(number);
            if (particle.size <= 0) continue;
            const bool isChip = style.shape == ParticleShape::Chip;
            // A spark keeps its colour but gives up its alpha, so under premultiplied blending it
            // adds light and hides nothing. It also ignores the light of the scene.
            const PackedColor color = style.shape == ParticleShape::Spark ? WithAlpha(Premultiplied(particle.color), 0)
                                                                          : Premultiplied(particle.color * light);
            const Quat facing = viewpoint.rotation * glm::angleAxis(particle.angle, Axis::forward);
            // A chip seems to tumble: its height is 0.7 of its width at angle 0, shrinks to
            // nothing at an eighth of a turn, and then comes back mirrored.
            const Vec2 half = particle.size / 2 * Vec2{1, isChip ? std::cos(particle.angle * 2) * 0.7f : 1};
            for (const Vec2 corner : square)
                vertices.push_back(
                    {particle.position + facing * Vec3{corner * half, 0}, color, isChip ? Vec2{0} : corner});
        }
    }
    return Flush();
}

void SpeckPainter::Rehearse() {
    // Three equal points cover no pixel, yet they go through the same pass and buffer as real
    // specks.
    vertices.assign(3, {Vec3{0}, Colors::clear, Vec2{0}});
    Flush();
}

std::size_t SpeckPainter::Flush() {
    const std::size_t count = vertices.size();
    if (count == 0) return 0;
    pass.Begin();
    glBindVertexArray(layout);
    Gl::Fill<Vertex>(GL_ARRAY_BUFFER, buffer, vertices, GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(count));
    vertices.clear();
    return count / 3;
}

} // namespace Tolvan
