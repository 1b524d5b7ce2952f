/*
 * Builds single controls on a bare screen and works them with fingers, wheel and typed text, then
 * does one pass over every registered view in each language and several screen shapes. A test adds
 * its pieces, connects listeners that write to the trace, calls Show and then compares the trace.
 * Changes made silently must leave nothing there. The game is paused throughout, so these controls
 * have to work while its time stands still.
 */
#include "content/screens/control_pieces.h"
#include "engine/core/enum_names.h"
#include "game/framework/game_pause_model.h"
#include "game/framework/models_holder.h"
#include "support/screen_test.h"

namespace Tolvan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PiecesTest : public ScreenTest {
protected:
    // Nearly every window pauses the game.
    PiecesTest() { Models().gamePauseModel->Pause(GamePauseSource::MainMenu); }

    // Builds one row, shows the screen and copies that row until there are enough. Listeners are
    // added last, so that each row reports its own index and no copy is made from a row that
    // already has one.
    ListParts ShowListOf(int count) {
        const ListParts list = AddList(AddBox(screen, "Frame", {600, 500}));
        rows.emplace_back(AddButton(list.content, "Row"));
        Show();
        while (std::ssize(rows) < count) rows.emplace_back(CloneOf(*rows.front()));
        for (std::size_t i = 0; i < rows.size(); ++i) rows[i]->AddListener(this, Noting(fmt::format("row {}", i)));
        return list;
    }

    static void Type(std::string_view text) {
        Input::Instance().FeedText(text);
        RunFrames();
    }

    // Kept in the order of the list, so an index here is the number that the row writes to the
    // trace.
    std::vector<Ref<ButtonView>> rows;
};

TEST_F(PiecesTest, ADragOnARowScrollsItsListWhichCoastsOnAndStopsAtItsEnd) {
    const ListParts list = ShowListOf(12);
    const auto scrolled = [&] { return list.content.AnchoredPosition().y; };
    Tap(*rows[2]);
    Finger finger;
    // Of the 116 units dragged, 16 are used up before the touch counts as a drag, which leaves 100
    // of scrolling.
    finger.Press(*rows[3]).MoveBy({0, 116}, 4);
    EXPECT_NEAR(scrolled(), 100, 0.01f);
    // Once the list takes over the finger, the row has lost its press. Lifting then does not click
    // it, which is why "row 3" is missing from the trace.
    EXPECT_FALSE(rows[3]->button->IsPressed());
    finger.Lift();
    RunSeconds(0.2);
    const float coasted = scrolled();
    EXPECT_GT(coasted, 250);
    // A touch alone must halt the coasting at once, without moving the list.
    Finger().Press(list.view).Cancel();
    EXPECT_EQ(scrolled(), coasted);

    Finger().Press(list.view).MoveBy({0, 600}, 3).Lift();
    RunSeconds(2);
    // The frame is 500 high, so the furthest scroll is the height of the content less 500. The bar
    // runs the other way: 1 at the top and 0 here.
    EXPECT_EQ(scrolled(), list.content.Size().y - 500);
    EXPECT_EQ(list.bar.Value(), 0);
    // A row scrolled out of the list gets no finger; what lies there is the HUD's.
    EXPECT_FALSE(TouchGoesTo(*rows[5], rows[5]->GetNode()));
    Tap(*rows[11]);
    EXPECT_THAT(TakeTrace(), ElementsAre("row 2", "row 11"));
}

TEST_F(PiecesTest, AListAlsoFollowsItsBarTheWheelAndItsOwnLength) {
    const ListParts list = ShowListOf(12);
    RunFrames(2);
    Finger().Press(*list.bar.handle).MoveBy({0, -500}).Lift();
    EXPECT_EQ(list.view.Progress(), 1);
    // Sends the list back to its top, so the one notch of the wheel below is measured from 0.
    list.bar.SetValue(1);
    Input::Instance().SetMousePosition(ScreenPoint(list.view).pixel);
    Input::Instance().FeedWheel(-1);
    RunFrames();
    EXPECT_EQ(list.content.AnchoredPosition().y, 120);

    list.view.Reveal(ElementOf(*rows[9]));
    // Revealing moves the list just far enough for the bottom edge of the row to meet that of the
    // list.
    EXPECT_NEAR(ElementOf(*rows[9]).ScreenRect().min.y, list.view.GetElement().ScreenRect().min.y, 0.01f);

    // With two rows left the content is shorter than the frame. A list scrolled down has to return
    // to its top, and the handle, with nothing to scroll, must not take fingers.
    for (std::size_t i = 2; i < rows.size(); ++i) rows[i]->GetNode().SetActive(false);
    RunSeconds(1);
    EXPECT_EQ(list.content.AnchoredPosition().y, 0);
    EXPECT_FALSE(list.bar.handle->IsLive());
}

TEST_F(PiecesTest, TogglesAndSlidersTellOfWhatAFingerDoesAndNotOfWhatIsSetSilently) {
    const Element& column = AddColumn(screen, Spot::center);
    Toggle& toggle = AddToggle(column);
    Slider& slider = AddSlider(column);
    toggle.OnChanged.Add(this, [](bool on) { Note(on ? "on" : "off"); });
    slider.OnChanged.Add(this, [](float value) { Note(fmt::format("{}", value)); });
    Show();
    toggle.SetIsOnSilently(true);
    slider.wholeNumbers = true;
    slider.SetRange(1, 9);
    // 50 lies outside the range of 1 to 9 and is brought down to 9.
    slider.SetValueSilently(50);
    EXPECT_EQ(slider.Value(), 9);

    Tap(toggle);
    // The press is at the middle of the slider, 1 + 8 / 2 = 5. The move of one unit rounds to 5
    // again and tells nothing new, and the last move runs past the left end and stops at 1. Its
    // 300 units upward do not count.
    Finger().Press(slider).MoveBy({1, 0}).MoveBy({-900, 300}).Lift();
    EXPECT_THAT(TakeTrace(), ElementsAre("off", "5", "1"));
    EXPECT_TRUE(toggle.whenOff->IsActive());
}

TEST_F(PiecesTest, ADropdownOpensOverItsNeighboursWhereThereIsRoomAndClosesOnAnyTap) {
    const Element& column = AddColumn(screen, Spot::bottom);
    Dropdown& dropdown = AddDropdown(column);
    const ButtonView& below = AddButton(column, "Below");
    below.AddListener(this, Noting("below"));
    dropdown.OnChanged.Add(this, [](int index) { Note(std::to_string(index)); });
    Show();
    dropdown.SetOptions({"30", "60", "120"});
    dropdown.SetValueSilently(1);
    const auto choose = [&](std::size_t index) {
        Tap(dropdown);
        // The dropdown sits at the bottom of the screen, so a list that always opened downward
        // would leave it.
        EXPECT_GE(dropdown.list->ScreenRect().min.y, 0);
        Tap(*dropdown.list->GetNode().FindAllBelow<Toggle>().at(index));
    };

    // This option is already chosen, so picking it again tells no one and only the "2" is traced.
    choose(1);
    choose(2);
    Tap(dropdown);
    // With the list open this tap only closes it. The button underneath must not get it, so
    // "below" stays out of the trace.
    Tap(below);
    EXPECT_THAT(TakeTrace(), ElementsAre("2"));
    EXPECT_EQ(dropdown.caption->Text(), "120");
    EXPECT_FALSE(dropdown.list->IsLive());

    dropdown.SetOptions({"only"});
    Tap(dropdown);
    EXPECT_EQ(dropdown.list->GetNode().FindAllBelow<Toggle>().size(), 1);
    // The chosen index was 2, which no longer exists among the new options, so it falls back to 0.
    EXPECT_EQ(dropdown.Value(), 0);
}

TEST_F(PiecesTest, ANumberFieldTakesDigitsFromItsTapUntilATouchElsewhere) {
    NumberField& field = AddNumberField(screen);
    field.OnChanged.Add(this, [&] { Note(field.Text()); });
    Show();
    field.SetTextSilently("25");
    Type("1");
    Tap(field);
    // The first digit replaces the old "25" instead of following it, and the x is dropped without
    // a notice, so the trace reads "4" and then "42".
    Type("4x2");
    Input::Instance().Feed(Key::Backspace, true);
    RunFrames();
    // The last button is one that belongs to the field and adds one: its tap ends the typing and
    // turns 4 into 5. The "7" typed next has nowhere to go.
    Tap(*screen.GetNode().FindAllBelow<ButtonView>().back());
    Type("7");
    EXPECT_THAT(TakeTrace(), ElementsAre("4", "42", "4", "5"));

    Tap(field);
    Type("99999999999999");
    // However many digits are typed, the number stops at nine nines, which still fits an int.
    EXPECT_EQ(field.Number(), 999'999'999);
}

TEST_F(PiecesTest, AWindowStopsFingersAndItsTitleFollowsTheLanguage) {
    AddButton(screen, "Behind").AddListener(this, Noting("behind"));
    const WindowParts window = AddWindow(screen.AddChild("Window"), UiText("Key_Inventory"), {800, 600});
    Show();
    // The button and the window both lie under the middle of the screen, and the window in front
    // keeps the tap for itself.
    Tap(screen);
    EXPECT_THAT(TakeTrace(), IsEmpty());

    Localization::Instance().SelectLocale("en");
    EXPECT_EQ(window.title.Text(), "Inventory");
    // The language changes while the title is inactive, so it has to catch up when it is shown
    // again.
    screen.GetNode().SetActive(false);
    Localization::Instance().SelectLocale("zh-Hans");
    Show();
    EXPECT_EQ(window.title.Text(), "背包");
}

// Also what finds a missing drawing or string, either of which is an error line.
TEST_F(PiecesTest, EveryViewKeepsItsTextAndControlsOnTheScreenInEveryShapeAndLanguage) {
    for (const auto& [id, row] : ViewsMapper::Datas().Datas()) {
        const Template* recipe = Views().viewsProvider[row.ViewID];
        ASSERT_TRUE(recipe) << EnumName(id);
        // All views are built side by side under one screen and named after their IDs, so one
        // change of language or size reaches them together.
        screen.GetNode().Build(*recipe, EnumName(id)).SetActive(true);
    }
    Show();
    for (const Locale& locale : Localization::Instance().Locales())
        for (const glm::ivec2 size : {glm::ivec2{1024, 768}, {1280, 720}, {2520, 1080}}) {
            Localization::Instance().SelectLocale(locale.code);
            Screen::Instance().SetSize(size);
            // Text and layout need a frame to take up the new language and size before they are
            // measured.
            RunFrames();
            for (const Ref<Label>& label : screen.GetNode().FindAllBelow<Label>())
                EXPECT_TRUE(label->Typesetting().fits) << label->Text();
            for (const Ref<Control>& control : screen.GetNode().FindAllBelow<Control>()) {
                const Element& element = control->GetElement();
                // Cutting the rectangle to the window leaves it unchanged only if no part of it
                // lies outside.
                EXPECT_EQ(element.ScreenRect().Within({Vec2{0}, size}), element.ScreenRect())
                    << control->GetNode().name;
                // The shorter side decides, as a long but thin control is still hard to hit.
                EXPECT_GE(std::min(element.Size().x, element.Size().y), Theme::touchSize) << control->GetNode().name;
            }
        }
}

} // namespace
} // namespace Tolvan
