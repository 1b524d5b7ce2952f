/*
 * Registers the sleeping model with the main scene and builds the window in which a waking hour is
 * picked. BuildSleepView puts the view on the root and wires each button to one of its methods, so
 * the hour is never held as a value here: the choice lies in which method runs.
 */
#include "content/sky/sleep.h"

#include "content/scenes/main_scene_builder.h"
#include "content/screens/control_pieces.h"
#include "game/world/sleep/sleep_view.h"
#include "game/world/sleep/sleeping_model.h"

namespace Tolvan {
namespace {

constexpr float choiceIconSize = 96;

// An hour of the day: its sky above the button that wakes the player then.
void AddChoice(const Element& row, const SleepView& view, const char* icon, const char* key,
               void (SleepView::*click)() const) {
    Element& choice = Grow(AddColumn(row, Spot::center, Theme::step));
    AddIcon(choice, Sprite::Icon(icon), choiceIconSize, Theme::accent);
    const ButtonView& button = AddButton(choice, UiText(key));
    // The handler has to be a const method of SleepView without arguments, so a further hour needs
    // such a method and one more call below.
    button.button->OnClick.Wire(view, click);
}

} // namespace

void AddSleeping(MainSceneBuilder& scene) {
    scene.AddModel(&ModelsHolder::sleepingModel, "SleepingModel");
}

void BuildSleepView(Element& root) {
    auto& view = root.Add<SleepView>();
    const WindowParts window = AddWindow(root, UiText("Key_Sleep"), {1200, 0});
    window.close.button->OnClick.Wire(view, &SleepView::CloseClick);
    // The header's parent stands for the whole popup: wrap the header in another element, and this
    // would hold the wrapper instead.
    view.popup = window.header.Parent()->GetNode();
    AddLabel(window.body, UiText("Key_Sleep_Until"), Theme::body.Aligned(Spot::center));

    const Element& hours = AddRow(window.body, Spot::center, 2 * Theme::step);
    AddChoice(hours, view, "sunrise", "Key_Sleep_Morning", &SleepView::MorningClick);
    AddChoice(hours, view, "sun", "Key_Sleep_Noon", &SleepView::NoonClick);
    AddChoice(hours, view, "sunset", "Key_Sleep_Evening", &SleepView::EveningClick);
    AddChoice(hours, view, "moon", "Key_Sleep_Midnight", &SleepView::MidnightClick);

    // Last, so that it lies over the window and the world alike.
    view.darkImage = AddPanel(root, PanelStyle{}, Color{0, 0, 0, 0});
    // Clear and inactive at first, so that the window opens undimmed.
    view.darkImage->GetNode().SetActive(false);
}

} // namespace Tolvan
