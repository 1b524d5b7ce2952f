/*
 * Registers the models and controllers for levelling and death, and builds the experience strip
 * and the death popup. Each screen puts its view component on the root first, then hands it the
 * labels, bar or button nodes that it works with and wires the clicks to its methods. The texts
 * that depend on the state of play start empty.
 */
#include "content/player/progress.h"

#include "content/island/places.h"
#include "content/screens/control_pieces.h"
#include "content/tables/tables.h"
#include "game/player/death/player_death_controller.h"
#include "game/player/death/player_death_model.h"
#include "game/player/leveling/experience_view.h"
#include "game/player/leveling/leveling_controller.h"
#include "game/store/ads_model.h"
#include "game/store/purchases_model.h"

namespace Tolvan {
namespace {

// Sets both the bar's thickness and the room kept free under the figures, so the two stay in step.
constexpr float barHeight = 36;

// Stretched over the whole parent, so that the alignment alone places the text. That lets two
// figures share one area, one at each side.
Label& AddFigure(const Element& parent, Vec2 alignment) {
    Label& label = AddLabel(parent, {}, Theme::figure.Aligned(alignment));
    label.GetElement().Stretch();
    return label;
}

ButtonView& AddResurrectButton(const Element& row, std::string name) {
    ButtonView& button = AddButton(row, UiText("Key_Resurrect"), Emphasis::Main);
    button.GetNode().name = std::move(name);
    return button;
}

} // namespace

void AddProgress(MainSceneBuilder& scene) {
    scene.AddModel(&ModelsHolder::levelingModel, "LevelingModel").levelsData = Tables::Instance().levels;
    // The same place where AddLocomotion first puts the player, but without its heading.
    scene.AddModel(&ModelsHolder::playerDeathModel, "PlayerDeathModel").restartPlayerPosition = Places::start.position;

    scene.AddController<LevelingController>(ControllerID::LevelingController);
    scene.AddController<ActivateExperienceViewController>(ControllerID::ActivateExperienceView);
    scene.AddController<PlayerDeathController>(ControllerID::PlayerDeathController);
}

void BuildExperienceView(Element& root) {
    auto& view = root.Add<ExperienceView>();
    // The figures above the bar, and the whole strip answers a tap.
    Element& strip = AddArea(root, "Experience", Theme::Hud::experience);
    auto& press = strip.Add<ButtonView>();
    press.button = strip.Add<Button>();
    press.button->OnClick.Wire(view, &ExperienceView::LevelUpClick);

    const Element& figures = strip.AddChild("Figures").Stretch({Theme::step, barHeight, Theme::step, 0});
    view.lvlText = AddFigure(figures, Spot::left);
    view.expText = AddFigure(figures, Spot::right);
    // The top inset is what remains of a strip of touchSize once the bar has its height, so the
    // bar lies along the bottom edge.
    view.expSlider =
        AddBar(strip.AddChild("Track").Stretch({0, 0, 0, Theme::touchSize - barHeight}), Theme::experience, barHeight);
}

void BuildDeathView(Element& root) {
    auto& view = root.Add<DeathView>();
    const Element& popup = AddPopup(root, 1040);
    AddIcon(popup, Sprite::Icon("skull"), 120, Theme::bad);
    AddLabel(popup, UiText("Key_You_Died"), Theme::title);
    AddLabel(popup, UiText("Key_Death_Penalty"), Theme::caption.Aligned(Spot::center));
    view.penaltyText = AddLabel(popup, {}, Theme::heading.In(Theme::bad));

    const Element& buttons = AddRow(popup, Spot::center, 2 * Theme::step);
    ButtonView& restart = AddButton(buttons, UiText("Key_Restart"));
    restart.GetNode().name = "Restart";
    restart.button->OnClick.Wire(view, &DeathView::RestartButton);

    ButtonView& video = AddResurrectButton(buttons, "ResurrectVideo");
    AddIcon(ElementOf(video), Sprite::Icon("video"), 48, Theme::inkOnAccent);
    video.button->OnClick.Wire(view, &DeathView::ResurectVideoButton);
    // The view holds the button's whole node, which carries the icon and the label with it.
    view.resurrectVideoButtonGO = video.GetNode();

    ButtonView& coins = AddResurrectButton(buttons, "ResurrectCoins");
    AddIcon(ElementOf(coins), Sprite::Icon("coin"), 48, Colors::white);
    // Added after the icon, so the price follows the coin in the button.
    view.resurrectCoinsPriceText = AddShortLabel(ElementOf(coins), {}, Theme::strong.In(Theme::inkOnAccent));
    coins.button->OnClick.Wire(view, &DeathView::ResurectCoinsButton);
    view.resurrectCoinsButtonGO = coins.GetNode();
}

} // namespace Tolvan
