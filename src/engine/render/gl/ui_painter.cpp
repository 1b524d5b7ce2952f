/*
 * Draws the interface into the window in one pass over the batches of a mesh that is built anew
 * for each picture. Draw first settles the scale of the rasters, then builds the mesh, which
 * fetches its tiles from the textures as it goes, and submits the result last. If the textures
 * overflow, room is made and the mesh is built again, because its coordinates refer to the tiles.
 */
#include "engine/render/gl/ui_painter.h"

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/render/gl/pass.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui.h"

namespace Tolvan {
namespace {

// While the window is being dragged to another size, the old rasters are stretched.
constexpr double resizeSettleSeconds = 0.25;

} // namespace

UiPainter::UiPainter(const std::filesystem::path& shadersFolder)
    : plain(shadersFolder / "ui.glsl"), textured(shadersFolder / "ui.glsl", {"TEXTURED"}) {
    using Vertex = UiMesh::Vertex;
    textured.BindSampler("image", UiTextures::unit);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    Gl::Attribute(0, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    Gl::Attribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    Gl::Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));

    // Drivers finish a shader only when it first draws, and some again for a texture whose sides are no power of two.
    const Gl::Texture uneven;
    BindTexture(UiTextures::unit, uneven);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 3, 3, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    Gl::SetSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
    const std::array<Vertex, 3> unseen{
        {{{0, 0}, {0, 0}, Colors::clear}, {{8, 0}, {1, 0}, Colors::clear}, {{0, 8}, {0, 1}, Colors::clear}}};
    const Rect clip{{0, 0}, {8, 8}};
    // One batch for each case: no texture, the white texel's texture, and the uneven one. Clear
    // corners leave the window as it was.
    Submit(unseen, std::array<UiMesh::Batch, 3>{
                       {{0, clip, 0, 3}, {textures.White().texture, clip, 0, 3}, {uneven, clip, 0, 3}}});
}

void UiPainter::Draw() {
    FollowCanvasScale();
    mesh.Build(Ui::Instance().Stacked(), rasterScale);
    // The first try makes room without growing, and the next two grow. After that the picture is
    // drawn with what there is.
    for (const bool byGrowing : {false, true, true}) {
        if (!textures.HasOverflowed()) break;
        textures.MakeRoom(byGrowing);
        mesh.Build(Ui::Instance().Stacked(), rasterScale);
    }
    // Only after the last build is it settled which textures this picture uses.
    textures.FreeUnused();
    if (!mesh.Batches().empty()) Submit(mesh.Vertices(), mesh.Batches());
}

void UiPainter::FollowCanvasScale() {
    if (std::exchange(canvasScale, Canvas::Scale()) != canvasScale) resizedAt = Time::RealNow();
    // A raster scale of 0 means that none was chosen yet, so the first is taken at once.
    if (rasterScale == canvasScale || (rasterScale > 0 && Time::RealNow() - resizedAt < resizeSettleSeconds)) return;
    rasterScale = canvasScale;
    // The tiles were made for the old scale. Draw builds the mesh after this, so no batch still
    // refers to them.
    textures.Clear();
}

void UiPainter::Submit(std::span<const UiMesh::Vertex> vertices, std::span<const UiMesh::Batch> batches) const {
    const glm::ivec2 size = Screen::Instance().Size();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The binding of each batch below goes to the active unit, which must be the one the sampler
    // reads.
    glActiveTexture(GL_TEXTURE0 + UiTextures::unit);
    glViewport(0, 0, size.x, size.y);
    for (const GLenum feature : {GL_DEPTH_TEST, GL_STENCIL_TEST, GL_CULL_FACE, GL_POLYGON_OFFSET_FILL})
        glDisable(feature);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    // The mesh has already multiplied its colours by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(vertexArray);
    Gl::Fill(GL_ARRAY_BUFFER, buffer, vertices, GL_STREAM_DRAW);

    const Gl::Program* inUse = nullptr;
    for (const UiMesh::Batch& batch : batches) {
        const Gl::Program& program = batch.texture ? textured : plain;
        if (std::exchange(inUse, &program) != &program) {
            program.Use();
            // Uniforms belong to a program, so each of the two needs the size.
            glUniform2f(program.Uniform("screenSize"), static_cast<float>(size.x), static_cast<float>(size.y));
        }
        if (batch.texture) glBindTexture(GL_TEXTURE_2D, batch.texture);
        const glm::ivec2 low = glm::round(batch.clip.min);
        // GL refuses a negative width, so a clip from 10 to 4 becomes an empty one at 10.
        const glm::ivec2 high = glm::max(glm::ivec2(glm::round(batch.clip.max)), low);
        glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.first), static_cast<GLsizei>(batch.count));
    }
    // Left on, it would also confine later clears to the last clip.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

} // namespace Tolvan
