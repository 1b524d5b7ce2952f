/*
 * Draws a frame camera by camera into one target, which is copied to the window at the end. For
 * each camera a FrameBlock goes into the shared uniform buffer, the selection is filled, and its
 * meshes are queued by Turn. DrawUpTo then works through the queue in stages, with the ground, sky
 * and water drawn in between. The buffer, the selection and the queue are reused by the shadow
 * pass and the picture, so each must finish with them before the next begins.
 */
#include "engine/render/gl/world_painter.h"

#include "engine/core/node.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"

#include <numbers>

namespace Tolvan {
namespace {

// The turns in which meshes are drawn. An outline is the mesh painted all around itself, and then covered by itself.
enum Turn { Solids, FarSolids, Stars, Clouds, Outlines, Outlined, SeeThrough };

constexpr std::array outlineColors{Rgb(0xffd24a), Rgb(0xffffff), Rgb(0xff4a3d)};
// Pushed along the diagonals, four copies close the line all round at half the triangles of eight.
constexpr int outlineCopies = 4;

// What is nearer than this, in metres, covers most of the pixels; what is farther has most of the triangles.
constexpr float nearDistance = 30;

// Details of the terrain can come without a renderer, so null is allowed and means no outline.
// Each call walks through all outlines.
const Outline* OutlineOf(const MeshRenderer* renderer) {
    for (const Outline* outline : Outline::All())
        if (renderer && &outline->GetNode() == &renderer->GetNode()) return outline;
    return nullptr;
}

} // namespace

WorldPainter::WorldPainter(const std::filesystem::path& shaders)
    : litPasses(SurfacePasses(shaders / "mesh.glsl")),
      translucentPass(shaders / "mesh.glsl", Coverage::Blended, {"TRANSLUCENT"}),
      glowPass(shaders / "plain_mesh.glsl", Coverage::Blended, {"GLOW"}),
      starPass(shaders / "plain_mesh.glsl", Coverage::Blended, {"STAR"}),
      cloudPass(shaders / "plain_mesh.glsl", Coverage::Solid, {"CLOUD"}),
      outlinePass(shaders / "plain_mesh.glsl", Coverage::Painted, {"OUTLINE"}),
      depthPass(shaders / "plain_mesh.glsl", Coverage::Solid),
      skyPass(shaders / "sky.glsl", Coverage::Painted),
      ground(shaders),
      water(shaders),
      specks(shaders),
      standIn(MakeMesh(std::array{Face{{Corner{Axis::right}, Corner{Axis::up}, Corner{Axis::forward}}}})) {}

void WorldPainter::Draw() {
    meshes.Upload();
    ground.Upload();
    triangles = 0;
    // A scissor left on would also cut the clearing below.
    glDisable(GL_SCISSOR_TEST);

    if (!Camera::Main()) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        return;
    }

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);
    // Colours are expected to be multiplied by their alpha already. With alpha 0 a colour is
    // purely added to what is behind it.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const bool overlay : {false, true})
        for (const Camera* camera : Camera::All()) {
            if (camera->isOverlay != overlay) continue;
            // Raised before the camera is turned into a Viewpoint, so that what a handler changes
            // on the camera still counts in this picture.
            camera->OnPreRender.Raise();
            overlay ? DrawOverlay(*camera) : DrawWorld(*camera);
            camera->OnPostRender.Raise();
        }
    target.CopyToWindow();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glActiveTexture(GL_TEXTURE0);
}

void WorldPainter::DrawWorld(const Camera& camera) {
    const Terrain* terrain = Terrain::Active();
    const HeightField* field = terrain ? &terrain->Data().Field() : nullptr;
    Viewpoint viewpoint(camera, Screen::Instance().PictureSize());
    skyline.Trace(field, viewpoint.eye);
    viewpoint.skyline = &skyline;

    FrameBlock frame(viewpoint);
    const bool shadows = Graphics::Instance().HasSunShadows() && frame.lightColor != Vec3{0};
    // Has to come before Share: it returns the matrix that the frame block carries, and it leaves
    // the sun's view in the uniform buffer, which Share then replaces with the camera's.
    if (shadows) frame.worldToShadow = DrawShadows(viewpoint, camera.layers, frame);
    Share(frame);

    const int quality = Graphics::Instance().QualityLevel();
    // The first comparison is with an empty optional, so it always differs. Without a terrain the
    // exchange is not reached, and the rehearsal waits until there is one.
    if (terrain && std::exchange(rehearsedQuality, quality) != quality) Rehearse(*terrain, viewpoint);

    BeginPicture();
    selection.SelectVisible(viewpoint, camera.layers);
    if (terrain) selection.AddDetails(viewpoint, *terrain);
    SubmitSelection(frame, shadows);

    // Each flush lets a software driver fill pixels on its other threads while this one sets up the next triangles.
    triangles += meshes.DrawUpTo(Solids);
    glFlush();
    // Chosen tile by tile, so that only ground within the shadow map or near a lamp pays for the
    // costlier passes.
    const auto passFor = [&](const Sphere& tile) {
        return SurfacePassFor(shadows && shadowMap.Covers(tile), frame.IsLamplit(tile));
    };
    if (terrain) triangles += ground.Draw(*terrain, viewpoint, std::ref(passFor));
    DrawSky();
    glFlush();
    triangles += meshes.DrawUpTo(Outlined);

    // Blobs need the selection as SelectVisible and AddDetails left it, so nothing may select anew
    // before this line.
    if (!shadows) triangles += specks.DrawBlobs(selection.Selected(), field, viewpoint.eye);
    if (field) water.Draw(*field, viewpoint);
    triangles += meshes.DrawUpTo(SeeThrough);
    triangles += specks.DrawParticles(viewpoint, camera.layers, frame);
}

void WorldPainter::DrawOverlay(const Camera& camera) {
    const Viewpoint viewpoint(camera, Screen::Instance().PictureSize());
    const FrameBlock frame(viewpoint);
    Share(frame);
    selection.SelectVisible(viewpoint, camera.layers);
    SubmitSelection(frame, false);
    // Squeezed into the front of the depths, which costs less than clearing them.
    glDepthRangef(0, 0.05f);
    // SeeThrough is the last turn, so this draws the whole queue at once. Halfway through the
    // overlay's own depths becomes 0.025, and its meshes still hide one another correctly.
    triangles += meshes.DrawUpTo(SeeThrough);
    triangles += specks.DrawParticles(viewpoint, camera.layers, frame);
    glDepthRangef(0, 1);
}

// Takes the frame by value because it puts the sun's view into it; the caller's copy keeps the
// view of the camera. The casters are drawn before it returns, since the caller fills the
// selection again.
Mat4 WorldPainter::DrawShadows(const Viewpoint& viewpoint, LayerMask layers, FrameBlock frame) {
    const Viewpoint sun = shadowMap.Begin(viewpoint, frame.toLight);
    frame.viewProjection = sun.viewProjection;
    Share(frame);
    selection.SelectShadowCasters(sun, layers, ShadowMap::casterRange);
    for (const SelectedMesh& mesh : selection.Selected())
        meshes.Queue(Solids, depthPass, *mesh.mesh, mesh.pose, mesh.tint);
    meshes.Submit();
    triangles += meshes.DrawUpTo(Solids);
    glFlush();
    return shadowMap.End();
}

void WorldPainter::Rehearse(const Terrain& terrain, const Viewpoint& viewpoint) {
    BeginPicture();
    for (const bool shadowed : {false, Graphics::Instance().HasSunShadows()})
        for (const bool lamplit : {false, true}) {
            // With sun shadows this goes through all four combinations; without them the two
            // unshadowed ones come up twice. A change of quality can bring in the shadowed ones,
            // hence a rehearsal for each new level.
            const std::size_t pass = SurfacePassFor(shadowed, lamplit);
            ground.Draw(terrain, viewpoint, [pass](const Sphere&) { return pass; });
            meshes.Queue(Solids, litPasses[pass], *standIn, {}, Colors::white);
        }
    for (const Pass* pass : {&translucentPass, &glowPass, &starPass, &outlinePass})
        meshes.Queue(Solids, *pass, *standIn, {}, Colors::white);
    meshes.Submit();
    meshes.DrawUpTo(Solids);
    water.Draw(terrain.Data().Field(), viewpoint);
    specks.Rehearse();
}

void WorldPainter::BeginPicture() {
    target.Begin(Screen::Instance().PictureSize(), Screen::Instance().Size(),
                 canSmoothEdges && Graphics::Instance().HasSmoothEdges());
}

void WorldPainter::DrawSky() const {
    skyPass.Begin();
    // The three vertices come from no buffer. An array without attributes keeps the draw from
    // reading the layout of the last mesh.
    glBindVertexArray(noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void WorldPainter::SubmitSelection(const FrameBlock& frame, bool shadows) {
    for (const SelectedMesh& mesh : selection.Selected()) {
        const auto queue = [&](Turn turn, const Pass& pass) {
            meshes.Queue(turn, pass, *mesh.mesh, mesh.pose, mesh.tint);
        };
        switch (mesh.renderer ? mesh.renderer->shading : Shading::Lit) {
        case Shading::Translucent: queue(SeeThrough, translucentPass); break;
        case Shading::Glow: queue(SeeThrough, glowPass); break;
        case Shading::Star: queue(Stars, starPass); break;
        case Shading::Cloud: queue(Clouds, cloudPass); break;
        case Shading::Lit:
            // This has to stay the last case: a label after it would jump past the initialisation
            // of outline, which does not compile.
            const Outline* outline = OutlineOf(mesh.renderer);
            if (outline) QueueOutlined(mesh, *outline);
            // An outlined mesh waits for its own turn at any distance, or its outline would be
            // painted over it. For others the nearest point decides: at distance 38 a radius of 10
            // gives 28, which is near, and a radius of 5 gives 33, which is far.
            queue(outline                                             ? Outlined
                  : mesh.distance - mesh.sphere.radius < nearDistance ? Solids
                                                                      : FarSolids,
                  litPasses[SurfacePassFor(shadows && shadowMap.Covers(mesh.sphere), frame.IsLamplit(mesh.sphere))]);
        }
    }
    meshes.Submit();
}

void WorldPainter::QueueOutlined(const SelectedMesh& mesh, const Outline& outline) {
    const Color color = outlineColors[static_cast<std::size_t>(outline.color) % outlineColors.size()];
    for (int copy = 0; copy < outlineCopies; ++copy) {
        // Gives 45, 135, 225 and 315 degrees, in radians. The angle travels in the alpha of the
        // tint and reaches about 5.5, so nothing on the way may clamp it to 1.
        const float angle = 2 * std::numbers::pi_v<float> * (static_cast<float>(copy) + 0.5f) / outlineCopies;
        meshes.Queue(Outlines, outlinePass, *mesh.mesh, mesh.pose, WithAlpha(color, angle));
    }
}

// Replaces the whole block, and draws that follow use it until the next call.
void WorldPainter::Share(const FrameBlock& frame) const {
    Gl::Fill(GL_UNIFORM_BUFFER, frameBuffer, std::span(&frame, 1), GL_STREAM_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, frameBlockBinding, frameBuffer);
}

} // namespace Tolvan
