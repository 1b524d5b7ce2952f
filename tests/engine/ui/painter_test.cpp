/*
 * Paints elements through the real renderer and looks at single pixels of the captured window. A
 * test sets up its elements, calls Paint to run frames, draw and capture, and then reads that
 * picture with At or LitAt. These read the last capture, so Paint must follow each change before
 * the next check.
 */
#include "engine/host/window.h"
#include "engine/render/graphics.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "support/ui_test.h"

#include <algorithm>

namespace Tolvan {
namespace {

// Over black, in a real context, at two canvas units to the pixel.
class PainterTest : public UiTest {
protected:
    static constexpr glm::ivec2 windowSize{960, 540};

    PainterTest() { Screen::Instance().SetSize(windowSize); }

    void Paint() {
        RunFrames();
        renderer.Draw();
        picture = window.Capture();
    }

    // Takes canvas units with y upwards, while the rows of the picture start at the top, hence the
    // flip. The units must lie on the canvas.
    Color At(Vec2 units) const {
        const glm::ivec2 pixel = units / 2.0f;
        return Color(picture.pixels.at((windowSize.y - 1 - pixel.y) * windowSize.x + pixel.x)) / 255.0f;
    }

    // A mark for each place: whether it is lit.
    std::string LitAt(std::initializer_list<Vec2> places) const {
        std::string marks;
        // Only red is looked at, so white and red count as lit, and black does not.
        for (const Vec2 place : places) marks += At(place).r > 0.5f ? '#' : '.';
        return marks;
    }

    Graphics graphics;
    // Built before the renderer and destroyed after it, by the order of declaration.
    Window window{"Test", Window::Kind::Offscreen, windowSize};
    Renderer renderer{BuildFolder() / "assets"};
    Picture picture{};
};

TEST_F(PainterTest, EachFillCoversItsOwnPartOfARoundPanel) {
    const struct {
        FillMethod method;
        float amount;
        // Clockwise from the upper right, and then the corner that is rounded off.
        const char* lit;
    } cases[] = {
        {FillMethod::Horizontal, 1, "####."},  {FillMethod::Horizontal, 0.5f, "..##."},
        {FillMethod::Vertical, 0.5f, ".##.."}, {FillMethod::Radial, 0.2f, "#...."},
        {FillMethod::Radial, 0.7f, "###.."},   {FillMethod::Radial, 0, "....."},
    };
    // The radius is 200 around 200, 200. The four places are about 190 from there and so inside,
    // and the one at 50, 50 is about 212 away and outside.
    auto& disc = AddBox(canvas, "Disc", {0, 0}, {400, 400}).Add<Image>(PanelStyle{.radius = PanelStyle::fullyRound});
    for (const auto& [method, amount, lit] : cases) {
        disc.fillMethod = method;
        disc.SetFillAmount(amount);
        Paint();
        // The radial fill starts at the top and runs clockwise: 0.2 is 72 degrees, which passes
        // only the first place at 45, and 0.7 is 252, which passes those at 135 and 225 too.
        EXPECT_EQ(LitAt({{334, 334}, {334, 66}, {66, 66}, {66, 334}, {50, 50}}), lit) << amount;
    }
}

TEST_F(PainterTest, GroupsFadeClipsCutAndALiftedElementLiesOverAndOutsideThem) {
    Element& frame = AddBox(canvas, "Frame", {0, 0}, {200, 200});
    frame.clipsChildren = true;
    frame.Add<OpacityGroup>().SetAlpha(0.6f);
    const Element& inner = AddBox(frame, "Inner", {0, 0}, {600, 400});
    inner.Add<Image>(PanelStyle{});
    AddBox(canvas, "Cover", {0, 100}, {200, 100}).Add<Image>(PanelStyle{}, Colors::black);
    Paint();
    EXPECT_NEAR(At({100, 50}).r, 0.6f, 0.01f);
    // The first place lies under the black cover, and the second is in the inner panel but outside
    // the frame that clips it.
    EXPECT_EQ(LitAt({{100, 150}, {300, 50}}), "..");

    // On a canvas of its own the panel rises above the later cover and leaves the frame's
    // clipping.
    inner.Add<Canvas>(1);
    Paint();
    EXPECT_EQ(LitAt({{100, 150}, {300, 50}}), "##");
}

TEST_F(PainterTest, NothingIsMissingWhenAScreenNeedsMoreThanTheAtlasHolds) {
    // 32 of these do not fit in it at first.
    Bitmap white({240, 240});
    std::ranges::fill(white.pixels, glm::u8vec4{255});
    // Each gets a sprite of its own, so that they cannot share one place in the atlas.
    for (int i = 0; i < 32; ++i) AddBox(canvas, "Sprite", {50 * i, 0}, {48, 48}).Add<Image>(Sprite(white));
    AddBox(canvas, "Text", {0, 200}, {400, 400}).Add<Label>("<color=#ff0000>十", TextStyle{.size = 300});
    Paint();

    for (int i = 0; i < 32; ++i) EXPECT_EQ(At({50 * i + 24, 24}), Colors::white) << i;
    EXPECT_EQ(At({200, 340}), Color(1, 0, 0, 1));
    // These places lie between the arms of the cross, so the character must be drawn in its shape
    // and not as a filled box.
    EXPECT_EQ(LitAt({{120, 320}, {280, 480}}), "..");
}

TEST_F(PainterTest, APicturePaintedAheadIsNotPaintedAgainWhenDrawnAtThatWidth) {
    std::vector<int> paintedAt;
    // The function notes each width it is asked for, so the list shows how often the picture was
    // really painted.
    const Sprite sprite(Vec2{1}, [&paintedAt](int width) {
        paintedAt.push_back(width);
        Bitmap white(glm::ivec2{width});
        std::ranges::fill(white.pixels, glm::u8vec4{255});
        return white;
    });
    EXPECT_TRUE(graphics.IsDrawn());
    sprite.PaintAhead(48);
    sprite.PaintAhead(48);
    AddBox(canvas, "Ahead", {0, 0}, {96, 96}).Add<Image>(sprite);
    AddBox(canvas, "Larger", {200, 0}, {192, 192}).Add<Image>(sprite);
    Paint();
    // 96 units are 48 pixels, which are ready, and the second call to paint ahead added nothing.
    // 192 units need 96 pixels and so a second painting.
    EXPECT_EQ(paintedAt, (std::vector<int>{48, 96}));
    EXPECT_EQ(LitAt({{48, 48}, {296, 96}, {150, 48}}), "##.");
}

} // namespace
} // namespace Tolvan
