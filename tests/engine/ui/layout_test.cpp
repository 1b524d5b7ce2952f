/*
 * Checks where elements end up on the screen and how text is broken into lines. Each test builds a
 * small tree under the canvas, changes a size, a text or an active state, and compares the
 * rectangles or lines that result. Rectangles are given as left, bottom, right and top, with y
 * upwards. Most changes are followed by a frame, so that the layout can settle before it is read
 * again.
 */
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "support/allocations.h"
#include "support/ui_test.h"

namespace Tolvan {
namespace {

using testing::ElementsAre;
using LayoutTest = UiTest;

// Each line gets an entry even if it has no glyphs, so blank lines can be told from missing ones.
std::vector<std::u32string> LinesOf(const Label& label) {
    std::vector<std::u32string> lines;
    const TextLayout& layout = label.Typesetting().layout;
    for (const TextLayout::Line& line : layout.Lines()) {
        lines.emplace_back();
        for (const TextLayout::Glyph& glyph : layout.GlyphsOf(line)) lines.back() += glyph.character;
    }
    return lines;
}

TEST_F(LayoutTest, TheWholeReferenceFitsOnAnyScreenAndAnchorsFollowItsEdges) {
    const Element& middle = canvas.AddChild("Middle").Pin(Spot::center, Canvas::referenceSize);
    const Element& corner = canvas.AddChild("Corner").Pin(Spot::topRight, {200, 100}, {-20, -20});
    // The insets are left, bottom, right and top.
    const Element& inside = corner.AddChild("Inside").Stretch({10, 20, 30, 40});

    Screen::Instance().SetSize({960, 720});
    // The scale is the smaller of 960 / 1920 and 720 / 1080, so 0.5. The reference is then 540
    // high, which leaves 90 above and below.
    EXPECT_THAT(middle.ScreenRect(), Spans(0, 90, 960, 630));
    EXPECT_THAT(inside.ScreenRect(), Spans(855, 670, 935, 690));

    Screen::Instance().SetSize({2520, 1080});
    RunFrames();
    // Here the height decides: the scale is 1, and 2520 - 1920 leaves 300 on each side.
    EXPECT_THAT(middle.ScreenRect(), Spans(300, 0, 2220, 1080));
    EXPECT_THAT(corner.ScreenRect(), Spans(2300, 960, 2500, 1060));
}

TEST_F(LayoutTest, AnElementScalesAndTurnsAboutItsPivotAndSurvivesAStayInAPool) {
    Element& arm = AddBox(canvas, "Arm", {500, 500}, {200, 50});
    arm.takesTouches = true;
    arm.GetNode().SetLocal({{}, FromEuler({0, 0, 90}), Vec3{2}});
    Element& tip = arm.AddChild("Tip").Pin(Spot::bottomRight, {10, 10});
    // The pivot is the lower left corner at 500, 500. A quarter turn points the length of 200
    // upwards and the height of 50 to the left, both doubled.
    EXPECT_THAT(arm.ScreenRect(), Spans(400, 500, 500, 900));
    EXPECT_EQ(ui.ElementAt({450, 850}), &arm);
    // This point is within the box as it was before the turn, so touches must follow the turned
    // shape.
    EXPECT_EQ(ui.ElementAt({600, 520}), nullptr);

    tip.SetScreenPosition({100, 200});
    // The tip is 20 wide because it takes on the arm's scale. Its pivot, the lower right corner,
    // has been turned to the upper right and lands on the given point.
    EXPECT_THAT(tip.ScreenRect(), Spans(80, 180, 100, 200));

    arm.GetNode().SetParent(root.AddInactiveChild("Pool"), Keep::World);
    // The screen is halved while the arm is away, so it must come back at half its old place and
    // size, not at the pixels it left.
    Screen::Instance().SetSize({960, 540});
    RunFrames();
    arm.GetNode().SetParent(canvas.GetNode(), Keep::World);
    EXPECT_THAT(arm.ScreenRect(), Spans(200, 250, 250, 450));
}

TEST_F(LayoutTest, RowsShareOutSpareRoomAndColumnsGrowWithTheirText) {
    Element& column = canvas.AddChild("Column").Pin(Spot::topLeft, {420, 0}, {0, -80});
    column.fitsContent.y = true;
    column.Add<StackLayout>(Direction::Column, 5).padding = 10;
    Element& row = column.AddChild("Row");
    row.fitsContent.y = true;
    row.Add<StackLayout>(Direction::Row, 20);
    const Element& icon = row.AddChild("Icon").Pin(Spot::top, {80, 30});
    Element& text = row.AddChild("Text");
    text.grow = 1;
    text.fitsContent.y = true;
    auto& label = text.Add<Label>("Stone", TextStyle{.size = 40});
    Element& footer = column.AddChild("Footer").Pin(Spot::right, {100, 60});

    EXPECT_THAT(icon.ScreenRect(), Spans(10, 960, 90, 990));
    // The row is 420 less two paddings of 10, so 400 wide. The icon takes 80 and the gap 20, and
    // the text grows into the remaining 300. One line of size 40 is 50 high.
    EXPECT_THAT(text.ScreenRect(), Spans(110, 940, 410, 990));
    EXPECT_THAT(footer.ScreenRect(), Spans(310, 875, 410, 935));

    label.SetText("Stone from the old mine");
    footer.GetNode().SetActive(false);
    RunFrames();
    // The text now takes two lines, 100 in all, and with the padding the column is 120 high. The
    // hidden footer takes up neither its height nor the gap before it.
    EXPECT_THAT(column.ScreenRect(), Spans(0, 880, 420, 1000));
}

TEST_F(LayoutTest, AGridGrowsByCloningItsFirstCellAndASettledFrameAllocatesNothing) {
    Element& grid = canvas.AddChild("Grid").Pin(Spot::topLeft, {340, 0});
    grid.fitsContent.y = true;
    grid.Add<GridLayout>(Vec2{100}, 10);
    const Element* cell = &grid.AddChild("Cell");
    cell->Add<Image>(PanelStyle{});
    cell->Add<Canvas>(1);
    cell->AddChild("Count").Add<Label>("12", TextStyle{});
    canvas.AddChild("Later").Add<Image>();
    // Each copy is made from the one before, so faults would add up. There are five cells in the
    // end.
    for (int i = 0; i < 4; ++i) cell = &CloneOf(*cell);

    // Three cells and two gaps take 320 of the 340, so the fifth cell is the second of the second
    // row.
    EXPECT_THAT(cell->ScreenRect(), Spans(110, 870, 210, 970));
    EXPECT_EQ(grid.Size().y, 210);
    // The visual of a copy must be its own and not that of the cell it was cloned from.
    EXPECT_EQ(&cell->LiveVisual()->GetNode(), &cell->GetNode());
    // Lets the layout settle first, as only a frame in which nothing changes must do without
    // allocations.
    RunFrames(2);
    EXPECT_EQ(AllocationsDuring([] { RunFrames(); }), 0);
}

TEST_F(LayoutTest, AFlowGoesOnToANewLineOnlyWhereTheNextWouldNotFit) {
    Element& flow = canvas.AddChild("Flow").Pin(Spot::topLeft, {300, 0});
    flow.fitsContent.y = true;
    flow.Add<FlowLayout>(20, 10);
    std::vector<Element*> chips;
    for (const float width : {100.0f, 120.0f, 60.0f, 300.0f, 40.0f})
        chips.push_back(&flow.AddChild("Chip").Pin(Spot::center, {width, 50}));

    // 100 + 20 + 120 fits in 300 and 60 more does not; the 300 fills a line of its own.
    EXPECT_THAT(chips[1]->ScreenRect(), Spans(120, 1030, 240, 1080));
    // The second line starts at 1080 - 50 - 10 = 1020.
    EXPECT_THAT(chips[2]->ScreenRect(), Spans(0, 970, 60, 1020));
    EXPECT_THAT(chips[3]->ScreenRect(), Spans(0, 910, 300, 960));
    EXPECT_THAT(chips[4]->ScreenRect(), Spans(0, 850, 40, 900));
    // Four lines of 50 and three gaps of 10.
    EXPECT_EQ(flow.Size().y, 230);

    chips[3]->GetNode().SetActive(false);
    RunFrames();
    // With the wide chip gone, the last one joins the chip of 60 on the second line, after a gap
    // of 20.
    EXPECT_THAT(chips[4]->ScreenRect(), Spans(80, 970, 120, 1020));
    EXPECT_EQ(flow.Size().y, 110);
}

TEST_F(LayoutTest, TextBreaksAsItsLanguageDoes) {
    // Words break at spaces, and one that is too long breaks within itself. Chinese breaks between
    // characters, four of 40 in the width of 170, but a comma may not begin a line and so takes
    // the character before it along. A < that opens no tag is kept, a cut-off UTF-8 sequence
    // becomes one question mark, and an empty text has no lines.
    const struct {
        const char* text;
        std::vector<std::u32string> lines;
    } cases[] = {
        {"cut the tall palm", {U"cut the", U"tall palm"}},
        {"a\n\nb", {U"a", U"", U"b"}},
        {"mmmmmm", {U"mmmm", U"mm"}},
        {"砍倒这棵棕榈树", {U"砍倒这棵", U"棕榈树"}},
        {"砍倒这棵，然后", {U"砍倒这", U"棵，然后"}},
        {"1 < 2 \xe7\xa0", {U"1 < 2 ?"}},
        {"", {}},
    };
    auto& label = AddBox(canvas, "Text", {0, 0}, {170, 500}).Add<Label>("", TextStyle{.size = 40});
    for (const auto& [text, lines] : cases) {
        label.SetText(text);
        EXPECT_EQ(LinesOf(label), lines) << text;
    }
}

TEST_F(LayoutTest, TheColorTagTakesNoRoomAndNeedNotBeClosed) {
    auto& label = canvas.AddChild("Text").Add<Label>("a<color=#00ff00>b</color>c<color=#ff0000>d", TextStyle{});
    const TextLayout& layout = label.Typesetting().layout;
    std::vector<Color> colors;
    for (const auto& glyph : layout.GlyphsOf(layout.Lines()[0]))
        colors.push_back(glyph.color.value_or(Colors::clear).Unpacked());
    EXPECT_THAT(colors, ElementsAre(Colors::clear, Rgb(0x00ff00), Colors::clear, Rgb(0xff0000)));
}

TEST_F(LayoutTest, TextShrinksToFitButNoFurtherThanItMay) {
    const TextStyle style{.size = 60, .smallestSize = 30};
    auto& label = AddBox(canvas, "Text", {0, 0}, {220, 80}).Add<Label>("Inventory", style);
    EXPECT_THAT(LinesOf(label), ElementsAre(U"Inventory"));
    // At 60 the word is too wide for the box, so a smaller size that still fits is chosen.
    EXPECT_THAT(label.Typesetting().size, testing::AllOf(testing::Gt(40), testing::Lt(60)));

    label.SetText("Far more words than there could ever be room for");
    EXPECT_EQ(label.Typesetting().size, 30);
    // At the smallest size the text is still too long, and this is reported rather than shrinking
    // further.
    EXPECT_FALSE(label.Typesetting().fits);
}

TEST_F(LayoutTest, ASpriteIsSharedWhileInUseAndAMissingOneIsReported) {
    Put("a.svg", R"(<svg viewBox="0 0 20 10"><rect x="10" width="10" height="5" fill="#fff"/></svg>)");
    SpriteLibrary library(folder);
    Sprite sprite = library.Load("a.svg");
    EXPECT_EQ(library.Load("a.svg"), sprite);

    Bitmap bitmap = sprite.Rasterise(200);
    // At 200 wide the picture is 100 high, and the rectangle fills its upper right quarter. Trim
    // cuts the bitmap down to that and returns where it was, counted from the lower left.
    EXPECT_EQ(bitmap.Trim(), glm::ivec2(100, 50));
    EXPECT_EQ(bitmap.size, glm::ivec2(100, 50));

    // The exchange empties the variable, and the old sprite dies at the end of this statement. Its
    // object can then be gone only if the library does not keep it alive.
    const ObjectId id = std::exchange(sprite, {}).Id();
    EXPECT_EQ(Object::Find(id), nullptr);
    EXPECT_FALSE(Sprite::Icon("nothing"));
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("icons/nothing.svg")));
}

} // namespace
} // namespace Tolvan
