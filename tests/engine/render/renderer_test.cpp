/*
 * Draws a small scene with the real renderer into an offscreen window and judges it by the colour
 * of single pixels. The fixture lays level ground with an eye above it and a sun, and a test adds
 * things at offsets from the middle. Seen draws a new picture for each reading, so a test can
 * change a setting between two readings and compare them. Shadows are judged against open ground
 * in the same light, not against a fixed shade.
 */
#include "engine/host/window.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "engine/render/terrain.h"
#include "engine/render/viewpoint.h"
#include "engine/render/water_surface.h"
#include "engine/ui/ui.h"
#include "support/engine_test.h"

namespace Tolvan {
namespace {

constexpr glm::ivec2 windowSize{480, 270};
constexpr int heldLayer = 6;
constexpr Color red{1, 0, 0, 1};
constexpr Color green{0, 1, 0, 1};

// Level, and facing up.
MeshPtr Tile(float half, Color color) {
    const auto corner = [&](float x, float z) { return Corner{{x * half, 0, z * half}, color}; };
    // In the first triangle the edges run along +z and then +x, whose cross product points up;
    // swapping two corners would turn the tile over.
    return MakeMesh(std::array{Face{{corner(-1, -1), corner(-1, 1), corner(1, 1)}},
                               Face{{corner(-1, -1), corner(1, 1), corner(1, -1)}}});
}

// An eye that looks straight down on level grey ground, in a real context.
class RendererTest : public EngineTest {
protected:
    // The centre of the ground, whose 32 cells of 2 m make a side of 64 m.
    static constexpr Vec3 middle{32, 0, 32};

    RendererTest() {
        Screen::Instance().SetSize(windowSize);
        const auto field = std::make_shared<HeightField>(32, 2.0f);
        root.Add<Terrain>(
            std::make_shared<TerrainData>(field, std::vector<PackedColor>(field->Heights().size(), Rgb(0x808080)),
                                          std::vector<MeshPtr>{}, std::vector<TerrainDetail>{}));
        eye.SetLocal({middle + Vec3{0, 12, 0}, FromEuler({90, 0, 0})});
        // The eye leaves out the held layer, so what lies on it shows only through a second
        // camera.
        eye.Add<Camera>().layers = ~LayerMask{heldLayer};
        sun.kind = LightKind::Directional;
        // It shines 45 degrees downwards and towards +x, so a shadow falls as far to the +x side
        // as its caster is high.
        sun.GetNode().SetRotation(FromEuler({45, 90, 0}));
    }

    // This body runs before the members are destroyed, so the engine shuts down while the window
    // and the renderer still exist. Left to the base class, that would come too late.
    ~RendererTest() override { engine.Shutdown(); }

    Node& AddAt(Vec3 fromMiddle) {
        Node& node = root.AddChild("Thing");
        node.SetPosition(middle + fromMiddle);
        return node;
    }

    // Gives the colour of whatever covers the point in the picture, which need not be the thing
    // that lies there. The point must be in view, or the index is wrong or out of range.
    Color Seen(Vec3 fromMiddle) {
        renderer.Draw();
        const glm::vec4 clip =
            Viewpoint(*Camera::Main(), windowSize).viewProjection * glm::vec4(middle + fromMiddle, 1);
        // Clip space runs from -1 to 1 with y up, while the captured rows start at the top, hence
        // the negated y.
        const glm::ivec2 pixel((Vec2{clip.x, -clip.y} / clip.w + 1.0f) / 2.0f * Vec2(windowSize));
        return Color(window.Capture().pixels.at(pixel.y * windowSize.x + pixel.x)) / 255.0f;
    }

    // The channel must lead the stronger of the other two by more than 0.3, so grey and white are
    // mostly nothing. Alpha is ignored.
    static bool IsMostly(int channel, Color color) {
        return color[channel] > 0.3f + std::max(color[(channel + 1) % 3], color[(channel + 2) % 3]);
    }

    Graphics graphics;
    Ui ui{BuildFolder() / "assets"};
    // Declared ahead of the renderer, so that it is built first and destroyed last.
    Window window{"Test", Window::Kind::Offscreen, windowSize};
    Renderer renderer{BuildFolder() / "assets"};
    Node& eye = root.AddChild("Eye");
    Light& sun = root.AddChild("Sun").Add<Light>();
};

TEST_F(RendererTest, ThingsCastSunShadowsOrBlobsByQualityAndLampsLightWhatIsNear) {
    AddAt({0, 4, 0}).Add<MeshRenderer>(Tile(1, red));
    AddAt({-5, 0, 0}).Add<MeshRenderer>(Tile(0.2f, red)).blobRadius = 2;
    // The red tile is 4 m up and reaches 1 m to each side, so its shadow spans x from 3 to 5.
    const Vec3 inShadow{4, 0, 0};
    // It is 0.6 m from the middle of the small tile: past its edge at 0.2, but well within the
    // blob's radius of 2.
    const Vec3 inBlob{-5.6f, 0, 0};
    const Vec3 open{8, 0, 4};

    graphics.SetQualityLevel(3);
    renderer.AllowSmoothEdges();
    EXPECT_TRUE(IsMostly(0, Seen({0, 4, 0})));
    EXPECT_LT(Seen(inShadow).r, Seen(open).r * 0.7f);
    EXPECT_GT(Seen(inBlob).r, Seen(open).r * 0.9f);

    graphics.SetQualityLevel(1);
    Screen::Instance().SetPictureHeight(180);
    EXPECT_GT(Seen(inShadow).r, Seen(open).r * 0.9f);
    EXPECT_LT(Seen(inBlob).r, Seen(open).r * 0.8f);

    sun.intensity = 0;
    graphics.ambientIntensity = 0.1f;
    // A metre above the open spot and about 18 m from the far one, which must stay dark.
    AddAt(open + Axis::up).Add<Light>().color = green;
    EXPECT_TRUE(IsMostly(1, Seen(open)));
    EXPECT_LT(Seen({-8, 0, -4}).g, 0.1f);
}

TEST_F(RendererTest, WaterOutlinesParticlesAndTheHeldItemLieInTheirOrder) {
    auto& water = AddAt({-6, 3, 0}).Add<WaterSurface>();
    water.size = Vec2{3};
    water.shallowColor = water.deepColor = green;
    for (const WaterDetail detail : {WaterDetail::Plain, WaterDetail::Rippling, WaterDetail::Sparkling}) {
        water.detail = detail;
        EXPECT_TRUE(IsMostly(1, Seen({-6, 3, 0})));
    }

    Node& thing = AddAt({0, 1, 0});
    thing.Add<MeshRenderer>(Tile(1, green));
    // The tile ends at 1, so this lies in the thin strip that only an outline can colour.
    const Vec3 justOutside{1.025f, 1, 0};
    EXPECT_FALSE(IsMostly(0, Seen(justOutside)));
    thing.Add<Outline>().color = 2;
    EXPECT_TRUE(IsMostly(0, Seen(justOutside)));
    EXPECT_TRUE(IsMostly(1, Seen({0, 1, 0})));

    AddAt({5, 1, 0}).Add<ParticleEmitter>(
        ParticleStyle{.startSize = 2, .endSize = 2, .startColor = red, .endColor = red}, Emission::Burst);
    EXPECT_TRUE(IsMostly(0, Seen({5, 1, 0})));
    RunSeconds(1.1);
    EXPECT_FALSE(IsMostly(0, Seen({5, 1, 0})));

    // It is hidden twice over, by its layer and by the ground above it; the overlay camera must
    // overcome both.
    Node& underground = AddAt({0, -2, 4});
    underground.layer = heldLayer;
    underground.Add<MeshRenderer>(Tile(1, red));
    EXPECT_FALSE(IsMostly(0, Seen({0, -2, 4})));
    auto& overlay = eye.AddChild("Hands").Add<Camera>();
    overlay.isOverlay = true;
    overlay.layers = {heldLayer};
    EXPECT_TRUE(IsMostly(0, Seen({0, -2, 4})));
}

} // namespace
} // namespace Tolvan
