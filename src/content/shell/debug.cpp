/*
 * Builds the debug window and the HUD button for it. BuildDebugCommandsView makes the frame and
 * two tabs, then puts both pages into the same body, with the Commands page shown and the Items
 * page hidden at first. The builders store the controls in DebugCommandsView for its own code to
 * use, while the tables `amounts` and `places` decide which give and teleport buttons there are
 * and in what order.
 */
#include "content/shell/debug.h"

#include "content/scenes/main_scene_builder.h"
#include "content/screens/control_pieces.h"
#include "game/shell/debug/debug_commands.h"

namespace Tolvan {
namespace {

using Theme::step;

// One give button. `add` is the method that a click calls on the view and `amount` is what it is
// passed, so another button takes just another row in the table.
struct Amount {
    const char* key;
    void (DebugCommandsView::*add)(std::int32_t) const;
    std::int32_t amount;
};

constexpr std::array amounts{
    Amount{"Key_Debug_Coins_100", &DebugCommandsView::AddCoins, 100},
    Amount{"Key_Debug_Coins_1000", &DebugCommandsView::AddCoins, 1000},
    Amount{"Key_Debug_Experience_100", &DebugCommandsView::AddExperience, 100},
    Amount{"Key_Debug_Experience_1000", &DebugCommandsView::AddExperience, 1000},
};

// `button` names a field of the view, not a button, so the table can be constant and the loop can
// fill the fields once a view exists. Unlike the give buttons, these are stored without being
// wired here.
struct Place {
    const char* key;
    Ref<ButtonView> DebugCommandsView::* button;
};

constexpr std::array places{
    Place{"Key_Debug_Start", &DebugCommandsView::teleporStart},
    Place{"Key_Debug_Mid", &DebugCommandsView::teleporMid},
    Place{"Key_Debug_Ship", &DebugCommandsView::teleporShip},
    Place{"Key_Debug_Swamp", &DebugCommandsView::teleporSwamp},
    Place{"Key_Debug_Mine", &DebugCommandsView::teleporMine},
    Place{"Key_Debug_Temple", &DebugCommandsView::teleporTemple},
    Place{"Key_Debug_Bridge", &DebugCommandsView::teleporBridge},
};

ButtonView& AddWideButton(const Element& row, const Wording& wording) {
    ButtonView& button = AddButton(row, wording);
    // Both have to grow: the button to take its share of the row, and the text to use the room
    // that the button gains.
    Grow(ElementOf(button));
    Grow(button.text->GetElement());
    return button;
}

Element& AddPage(const Element& body, std::string name) {
    Element& page = Grow(AddColumn(body, Spot::top, step));
    // With this off, a page's size does not follow what it holds, so that two pages with different
    // contents can fill the same body.
    page.fitsContent = glm::bvec2{false};
    page.GetNode().name = std::move(name);
    return page;
}

void AddCommandsPage(DebugCommandsView& view, const Element& body) {
    const Element& page = AddPage(body, "Commands");
    view.commandsTab = page.GetNode();

    Element& switches = AddRow(page, Spot::left, step);
    // The height is set by hand, since the cards below take theirs from the row and so cannot give
    // it one.
    switches.fitsContent.y = false;
    switches.sizeOffset.y = Theme::touchSize + step;
    const auto addHalf = [&switches](const char* key, float share) -> Element& {
        Element& card = Grow(AddEntry(switches, UiText(key)), share);
        card.sizeOffset.y = 0;
        return card;
    };
    view.immunityToggle = AddToggle(addHalf("Key_Debug_Immunity", 2));
    view.dayTimeSlider = AddSlider(addHalf("Key_Debug_Day_Time", 3));
    // The time of day is a fraction from 0 to 1, as in the keys of the sky's curves.
    view.dayTimeSlider->SetRange(0, 1);

    AddLabel(page, UiText("Key_Debug_Teleport"), Theme::caption);
    // Four buttons to a row. The seven places make a row of four and one of three, where std::min
    // stops the inner loop at the end of the table.
    for (std::size_t first = 0; first < places.size(); first += 4) {
        const Element& row = AddRow(page, Spot::left, step);
        for (std::size_t index = first; index < std::min(first + 4, places.size()); ++index)
            view.*places[index].button = AddWideButton(row, UiText(places[index].key));
    }

    AddLabel(page, UiText("Key_Debug_Give"), Theme::caption);
    const Element& row = AddRow(page, Spot::left, step);
    for (const Amount& amount : amounts)
        AddWideButton(row, UiText(amount.key)).button->OnClick.Wire(view, amount.add, amount.amount);
}

// One row, which the window clones for each item of the catalogue.
void AddItemsPage(DebugCommandsView& view, const Element& body) {
    const Element& page = AddPage(body, "Items");
    view.itmesTab = page.GetNode();
    const ListParts list = AddList(page);
    const Element& row = AddCard(list.content);
    auto& entry = row.Add<AddItemEntryView>();
    entry.iconImage = AddIcon(row, {}, 84);
    entry.nameText = AddLabel(row, {}, Theme::strong.Aligned(Spot::left));
    entry.Add1Button = AddButton(row, "+1");
    entry.Add10Button = AddButton(row, "+10", Emphasis::Main);
    view.addItemEntryViews = {entry};
    page.GetNode().SetActive(false);
}

} // namespace

void AddDebugCommands(MainSceneBuilder& scene) {
    scene.AddController<ActivateDebugCommandsButtonController>(ControllerID::ActivateDebugCommandsButton);
}

void BuildDebugCommandsButtonView(Element& root) {
    auto& view = root.Add<DebugCommandsButtonView>();
    const Element& area = AddArea(root, "DebugButton", Theme::Hud::MenuButtonArea(Theme::Hud::MenuButton::Debug));
    AddHudButton(area, Sprite::Icon("flag")).button.OnClick.Wire(view, &DebugCommandsButtonView::Click);
}

// The tabs stand where a title would.
void BuildDebugCommandsView(Element& root) {
    auto& view = root.Add<DebugCommandsView>();
    const WindowParts window = AddWindow(root, {}, {1500, 960});
    window.close.button->OnClick.Wire(view, &DebugCommandsView::Close);
    // The title was given no words; hiding it leaves its room to the tabs.
    window.title.GetNode().SetActive(false);
    Element& strip = Grow(AddTabStrip(window.header));
    view.commandsButton = AddTab(strip, Sprite::Icon("settings"), UiText("Key_Debug_Commands"));
    view.itemsButton = AddTab(strip, Sprite::Icon("bag"), UiText("Key_Debug_Items"));
    // The strip was added last, so it has to be moved ahead of what the header already held.
    strip.GetNode().MakeFirstSibling();
    AddCommandsPage(view, window.body);
    AddItemsPage(view, window.body);
}

} // namespace Tolvan
