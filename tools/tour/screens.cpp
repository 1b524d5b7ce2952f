/*
 * Shoots the interface: the HUD in three proportions, the HUD under touches, and then, in each
 * language, a sheet of interface pieces, the message feed, a question and the loading view.
 * ShootHud makes a short-lived stage for each of the two other proportions; everything else shares
 * one stage, so each function clears away what it put up. The sheet is built by nested functions
 * that pass the dropdown back up, so that ShootPieces can tap it. Sample text goes through Say, so
 * the locale has to be selected before anything is built.
 */
#include "content/screens/control_pieces.h"
#include "game/framework/models_holder.h"
#include "game/framework/views/views_system.h"
#include "game/player/bars/bar_models.h"
#include "game/player/damage/player_damageable.h"
#include "game/shell/controls/controll_buttons_view.h"
#include "game/shell/controls/virtual_axes.h"
#include "game/shell/messages/message_feed.h"
#include "game/shell/messages/question_popup.h"
#include "game/world/scenes/scene_transition_model.h"
#include "tour/tour.h"

namespace Tolvan {
namespace {

// Sample text, which the game's own tables have no use for.
const char* Say(const char* english, const char* chinese) {
    // A choice of two: any locale other than "en" gets the second text.
    return Localization::Instance().SelectedLocale().code == "en" ? english : chinese;
}

// Returns the dropdown because the caller has to know where to tap. The two toggles share one
// entry; the second is switched on, while the first stays as it was made.
Dropdown& AddFieldSamples(const Element& column) {
    Dropdown& quality = AddDropdown(AddEntry(column, Say("Graphics", "画质")));
    quality.SetOptions({Say("Low", "低"), Say("Medium", "中"), Say("High", "高")});
    // The options go in before the value, which is an index into them: 1 picks the second,
    // "Medium".
    quality.SetValue(1);
    AddSlider(AddEntry(column, Say("Sensitivity", "灵敏度"))).SetValue(0.6f);
    const Element& sounds = AddEntry(column, Say("Sounds", "声音"));
    AddToggle(sounds);
    AddToggle(sounds).SetIsOnSilently(true);
    AddNumberField(AddEntry(column, Say("Amount", "数量"))).SetTextSilently("25");
    return quality;
}

void AddSlotSamples(const Element& column) {
    constexpr std::array icons{std::pair{"food", Theme::food}, std::pair{"water", Theme::water},
                               std::pair{"fist", Theme::ink}, std::pair{"mana", Theme::mana}};
    const ListParts grid = AddGridList(column, slotSize);
    for (std::size_t i = 0; i < 30; ++i) {
        const SlotParts slot = AddSlot(grid.content);
        // Only the first four slots are filled; the other 26 stay as AddSlot made them.
        if (i >= icons.size()) continue;
        slot.icon.sprite = Sprite::Icon(icons[i].first);
        slot.icon.SetColor(icons[i].second);
        // One slot for each state: the second is selected, the third shows wear. The fill is set
        // on all four, but only the third has its wear node active.
        slot.selection.SetActive(i == 1);
        slot.wear.GetNode().SetActive(i == 2);
        slot.wear.SetFillAmount(0.7f);
        // The counts grow quickly, to show numbers of one and two digits: 3 for i = 0, 10 for i =
        // 1 and 66 for i = 3. The worn slot gets none.
        if (i != 2) slot.count.SetText(std::to_string(7 * i * i + 3));
    }
}

// Fills the window in two halves: slots, item text and a bar on the left, fields and buttons on
// the right. The returned dropdown belongs to the sheet and lives no longer than it does.
Dropdown& AddPiecesSheet(Element& sheet) {
    const WindowParts window = AddWindow(sheet, UiText("Key_Inventory"), {1760, 1000});
    const Element& tabs = AddTabStrip(window.body);
    // The four tabs cover an icon with text, text alone and an icon alone, with one of them
    // selected.
    AddTab(tabs, Sprite::Icon("fist"), Say("Weapons", "武器")).SetIsSelected(true);
    AddTab(tabs, Sprite::Icon("food"), Say("Food", "食物"));
    AddTab(tabs, {}, Say("Resources", "资源"));
    AddTab(tabs, Sprite::Icon("mana"));

    const Element& halves = Grow(AddRow(window.body, Spot::left, 2 * Theme::step));
    const Element& left = Grow(AddColumn(halves));
    AddSlotSamples(left);
    AddLabel(left, Say("Roast boar", "烤野猪肉"), Theme::heading.Aligned(Spot::left));
    AddLabel(left, Say("Crisp outside and tender within. A castaway could ask for no more. Food 40 <color=#00ff00>(+5)",
                       "外焦里嫩，香气扑鼻。流落荒岛的人，再也想不出比这更好的晚餐了。食物 40 <color=#00ff00>(+5)"));
    AddBar(left, Theme::experience).SetValueSilently(0.4f);
    AddLabel(left, Say("Weight 42 / 100", "负重 42 / 100"), Theme::caption);

    const Element& right = Grow(AddColumn(halves, Spot::top, Theme::step / 2));
    Dropdown& dropdown = AddFieldSamples(right);
    const Element& buttons = Grow(AddRow(right, Spot::right));
    AddButton(buttons, Say("Drop", "丢弃"), Emphasis::Danger);
    AddButton(buttons, Say("Move", "移动")).SetInteractable(false);
    AddButton(buttons, Say("Consume", "使用"), Emphasis::Main);
    return dropdown;
}

// Feeds one event and then runs one frame, so a press and its release are seen in separate frames.
// A tap takes two calls; a held touch is a Began whose Ended comes later with the same finger.
void FeedTouch(Vec2 pixel, TouchPhase phase, FingerId finger = 0) {
    Input::Instance().Feed({finger, phase, pixel});
    Stage::Run(Stage::frameSeconds);
}

void ShootPieces(const Tour& tour, Stage& stage, const std::string& language) {
    // The node stays inactive while it is filled, so that it is activated once, with the whole
    // sheet in place.
    Node& sheet = Views().layers.at(LayerID::Window)->AddInactiveChild("Sheet");
    const Dropdown& dropdown = AddPiecesSheet(sheet.Add<Element>());
    sheet.SetActive(true);
    // Besides settling the picture, this gives the layout time to place the dropdown, whose screen
    // rectangle is read for the tap.
    Stage::Run(0.5);
    tour.Shoot(stage, "screen-pieces-" + language);

    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended})
        FeedTouch(dropdown.GetElement().ScreenRect().Center(), phase);
    tour.Shoot(stage, "screen-dropdown-" + language);
    // The dropdown reference ends here too. Without this the sheet would still be there under the
    // messages and the next language's sheet.
    sheet.Destroy();
}

// Takes a view that is already shown, since the caller's Show runs before this call, and hides it
// after the picture.
void ShootView(const Tour& tour, Stage& stage, IView& view, const std::string& name) {
    Stage::Run(0.5);
    tour.Shoot(stage, name);
    Views().Hide(view);
}

void ShootMessages(const Tour& tour, Stage& stage, const std::string& language) {
    const MessageViewModel& feed = *Models().messageViewModel;
    feed.ShowMessage(Say("A new day has begun", "新的一天开始了"), MessageColor::White);
    feed.ShowMessage(Say("You are carrying too much", "负重过高"), MessageColor::Red);
    feed.ShowMessage(Say("+25 experience", "+25 经验"), MessageColor::Green);
    Stage::Run(1);
    tour.Shoot(stage, "screen-feed-" + language);
    // Four more seconds give the feed's lines time to go before the question comes up.
    Stage::Run(4);

    const QuestionPopupViewControllerData question{
        .questionText = Say("Reset all your talents for 50 coins? Every point will be returned to you.",
                            "要花费 50 金币重置所有天赋吗？已使用的天赋点将全部返还。"),
        .yesButtonText = Say("Reset", "重置"),
        .noButtonText = Say("Cancel", "取消")};
    ShootView(tour, stage, Views().Show(ViewConfigID::QuestionPopup, nullptr, question), "screen-question-" + language);

    // Set by hand, with no transition under way, and before the view is shown, so that it opens at
    // 55 percent.
    Models().sceneTransitionModel->SetSceneTransitionProgress(0.55f);
    ShootView(tour, stage, Views().Show(ViewConfigID::SceneLoading), "screen-loading-" + language);
}

void ShootHudInUse(const Tour& tour, Stage& stage) {
    const Node& controls = Views().ActiveViews(ViewConfigID::ControllButtons).front()->GetNode();
    // The touch lands (25, 45) pixels from the stick's position, about 51 pixels off, so that the
    // stick is pushed and not merely touched. Both positions are read before any finger is down.
    const Vec2 stick = ElementOf(*controls.FindBelow<MyVirtualJoystick>()).ScreenPosition() + Vec2{25, 45};
    const Vec2 attack = ElementOf(*controls.FindBelow<AttackButtonView>()).ScreenPosition();
    Models().playerManaModel->SetMana(0);
    Models().playerFoodModel->SetFood(64);
    Models().playerWaterModel->SetWater(8);
    Models().playerStaminaModel->SetStamina(70);
    // Two finger ids let the stick and the attack button be held together. Both stay down through
    // the picture, and each must be released under its own id, or it would still be held in the
    // pictures that follow.
    FeedTouch(stick, TouchPhase::Began, 1);
    FeedTouch(attack, TouchPhase::Began, 2);
    Models().playerStaminaModel->SetIsRuning(true);
    Stage::Run(1);
    tour.Shoot(stage, "screen-hud-in-use");
    FeedTouch(stick, TouchPhase::Ended, 1);
    FeedTouch(attack, TouchPhase::Ended, 2);

    // The hit goes through the damageable instead of setting the health, so that the player reacts
    // to it. The picture comes one frame later, and the second after it lets the reaction pass.
    Models().playerGO->FindBelow<PlayerDamageable>()->DoDamage({.damage = 35});
    Stage::Run(Stage::frameSeconds);
    tour.Shoot(stage, "screen-damage");
    Stage::Run(1);
}

void ShootHud(const Tour& tour, glm::ivec2 size, std::string_view name) {
    Stage stage(size);
    Stage::RunUntilControl();
    tour.Shoot(stage, name);
}

} // namespace

void TourScreens(const Tour& tour) {
    ShootHud(tour, {960, 720}, "screen-hud-4x3");
    ShootHud(tour, {1680, 720}, "screen-hud-21x9");

    // The stages in ShootHud ended with their calls, so this one does not overlap them.
    Stage stage;
    Stage::RunUntilControl();
    tour.Shoot(stage, "screen-hud");
    // Comes before the language loop, so these pictures are taken once, in the language the stage
    // starts with, and their names carry none.
    ShootHudInUse(tour, stage);
    for (const Locale& locale : Localization::Instance().Locales()) {
        Localization::Instance().SelectLocale(locale.code);
        ShootPieces(tour, stage, locale.code);
        ShootMessages(tour, stage, locale.code);
    }
}

} // namespace Tolvan
