/*
 * Builds what lies over the world in play: the touch controls, the player's gauges, a creature's
 * health bar and the tint of a hit. The touch pad and the action buttons share one Look node and
 * send it their drags through a DragEventsMediator, so a finger that lands on a button can still
 * turn the view. The controls are tied to input by name, and the actions' names come from
 * HudActions. Each Build function adds its view to the root and fills in the view's references.
 */
#include "content/screens/hud_screens.h"

#include "content/screens/control_pieces.h"
#include "content/screens/hud_actions.h"
#include "game/player/cursors/touchpad_attack.h"
#include "game/player/hud/player_damaged_view.h"
#include "game/player/hud/player_indicators_view.h"
#include "game/shell/controls/controll_buttons_view.h"
#include "game/shell/controls/drag_events_mediator.h"
#include "game/shell/controls/virtual_axes.h"
#include "game/world/enemies/enemy_health_view.h"

namespace Tolvan {
namespace {

// Under every layer, so that the pad gets only the fingers that nothing else wants.
constexpr int touchPadOrder = -1;

using HudActions::Action;
using HudActions::attack;
using HudActions::jump;
using HudActions::run;

// Gives the node that looks around, which the buttons pass their drags to as well.
Node& AddTouchPad(const Element& root) {
    // The part with the look axes has a node of its own, apart from the surface that is touched,
    // so that several surfaces can feed it.
    Node& look = root.GetNode().AddChild("Look");
    auto& pad = look.Add<MyVirtualTouchpad>();
    pad.horizontalName = InputName::LookX;
    pad.verticalName = InputName::LookY;
    pad.mouseSensitivity = 80;

    Element& surface = root.AddChild("TouchPad");
    surface.takesTouches = true;
    surface.Add<Canvas>(touchPadOrder);
    auto& mediator = surface.Add<DragEventsMediator>();
    mediator.eventsTarget = look;
    // Turned off for the pad alone. AddAction leaves the default on the buttons, where a press and
    // a drag begin with the same touch.
    mediator.hasDragThreshold = false;
    // Only the pad's own touches are taps: those that slide off the buttons are looks alone.
    auto& tap = surface.Add<MyVirtualTouchpadAttack>();
    // This is the attack button's own input, Fire1, so the pad and the button act under one name;
    // the tap has a second one, Fire3.
    tap.m_ButtonName = attack.input;
    tap.m_TapName = HudActions::screenTap;
    return look;
}

void AddJoystick(const Element& root) {
    constexpr float baseSize = 300;
    constexpr float knobSize = 132;
    Element& zone = AddBox(AddArea(root, "JoystickArea", Theme::Hud::joystick), "Joystick", Theme::Hud::joystick.size);
    // The whole zone takes touches, so a thumb need not land on the drawn base.
    zone.takesTouches = true;
    const Element& base = AddBox(zone, "Base", Vec2{baseSize});
    base.Add<Image>(Theme::Rounded(Theme::glass), WithAlpha(Colors::white, 0.6f));
    for (const float degrees : {0.0f, 90.0f, 180.0f, 270.0f}) {
        const Image& arrow = AddIcon(base, Sprite::Icon("chevron"), 40, WithAlpha(Theme::ink, 0.7f));
        // One rotation turns both the arrow and its offset, so the four stay alike around the
        // base. At 0 degrees the arrow stands 114 below the middle, which is 0.38 of 300, and at
        // 180 degrees 114 above it.
        const Quat turn = FromEuler({0, 0, degrees});
        arrow.GetNode().SetLocalRotation(turn);
        arrow.GetElement().SetAnchoredPosition(turn * -Axis::up * (0.38f * baseSize));
    }

    auto& joystick = zone.Add<MyVirtualJoystick>();
    joystick.horizontalName = InputName::Horizontal;
    joystick.verticalName = InputName::Vertical;
    joystick.m_clickZone = zone;
    // The knob is a child of the zone and not of the base. Both are centred in the zone, so they
    // start out concentric.
    joystick.m_Joystick = AddBox(zone, "Knob", Vec2{knobSize});
    joystick.m_Joystick->Add<Image>(Theme::knob, WithAlpha(Colors::white, 0.88f));
}

HudButtonParts AddAction(const Element& area, const Action& action, Node& look) {
    const HudButtonParts parts = AddHudButton(area, Sprite::Icon(action.icon), action.size);
    parts.element.GetNode().name = action.input;
    // AddHudButton centres its box in the area, so the anchors move to the corner before the place
    // is applied. The attack button, 230 wide and placed at {-190, 190}, ends 75 short of the
    // area's right and lower edges.
    parts.element.anchorMin = parts.element.anchorMax = Spot::bottomRight;
    parts.element.SetAnchoredPosition(action.place);
    auto& button = parts.element.Add<MyVirtualButton>();
    button.m_ButtonName = action.input;
    button.key = action.key;
    parts.element.Add<DragEventsMediator>().eventsTarget = look;
    return parts;
}

// Thin in the middle, where the player has to see what hit them.
Sprite Vignette() {
    Bitmap bitmap({128, 72});
    for (int y = 0; y < bitmap.size.y; ++y)
        for (int x = 0; x < bitmap.size.x; ++x) {
            // Takes the pixel's middle and scales each axis to run from -1 to 1, which makes the
            // shape an oval. The distance is near 0 in the middle, about 1 halfway along an edge
            // and about 1.4 in a corner. Below 0.25 the strength stays at 0.2, at 1 it is about
            // 0.99, and from 1.05 on it is 1.
            const float fromMiddle = glm::length((Vec2(x, y) + 0.5f) / Vec2(bitmap.size) * 2.0f - 1.0f);
            bitmap.At(x, y) =
                PackedColor(Color{glm::mix(0.2f, 1.0f, glm::smoothstep(0.25f, 1.05f, fromMiddle))}).channels;
        }
    return Sprite(std::move(bitmap));
}

} // namespace

void BuildControllButtonsView(Element& root) {
    auto& view = root.Add<ControllButtonsView>();
    // Comes first because every action button below needs this node for its drags.
    Node& look = AddTouchPad(root);
    AddJoystick(root);
    const Element& actions = AddArea(root, "Actions", Theme::Hud::actions);

    const HudButtonParts attackButton = AddAction(actions, attack, look);
    view.attackButtonView = attackButton.element.Add<AttackButtonView>();
    view.attackButtonView->weaponIconImage = attackButton.icon;
    // The icon and its colour are recorded as AddAction left them, so the view can restore them
    // after showing a weapon.
    view.attackButtonView->defaultIcon = attackButton.icon.sprite;
    view.attackButtonView->defaultIconColor = attackButton.icon.GetColor();
    view.attackButtonView->durabilityFillImage = AddRingGauge(attackButton.element, Theme::accent);

    const HudButtonParts jumpButton = AddAction(actions, jump, look);
    view.jumpButton = jumpButton.button;
    // AddAction put this part on the button's node, so it is fetched by type; HudButtonParts does
    // not carry it.
    view.jumpVirtualButton = jumpButton.element.GetNode().Get<MyVirtualButton>();

    const HudButtonParts runButton = AddAction(actions, run, look);
    view.inactiveRunButtonColor = Theme::ink;
    view.activeRunButtonColor = Theme::stamina;
    view.runButtonImage = runButton.icon;
    view.staminaFillImage = AddRingGauge(runButton.element, Theme::ink);
}

void BuildPlayerIndicatorsView(Element& root) {
    auto& view = root.Add<PlayerIndicatorsView>();
    // The container holds the whole column, so one element stands for all four gauges.
    view.indicatorsContainer = AddArea(root, "Bars", Theme::Hud::bars);
    const Element& column = AddColumn(*view.indicatorsContainer, Spot::top, Theme::step / 2);
    view.healthSlider = AddIndicator(column, Sprite::Icon("health"), Theme::health);
    view.manaSlider = AddIndicator(column, Sprite::Icon("mana"), Theme::mana);
    view.foodSlider = AddIndicator(column, Sprite::Icon("food"), Theme::food);
    view.waterSlider = AddIndicator(column, Sprite::Icon("water"), Theme::water);
}

// A short bar in the colour of the player's health, with no badge: it hangs over the creature that it belongs to.
void BuildEnemyHealthView(Element& root) {
    constexpr Vec2 size{150, 18};
    root.Pin(Spot::center, size);
    auto& view = root.Add<EnemyHealthView>();
    const Element& holder = root.AddChild("Indicator");
    // Put together here without AddIndicator, so neither icon nor countText is assigned. Code that
    // uses them on an IndicatorSlider has to allow for that.
    auto& indicator = holder.GetNode().Add<IndicatorSlider>();
    indicator.normalColor = Theme::ink;
    indicator.emptyColor = Theme::bad;
    // At a height of 18 the bar's rim leaves 10 for the fill and 7 for the trail.
    indicator.slider = AddBar(holder, Theme::health, size.y);
    view.indicatorSlider = indicator;
}

void BuildPlayerDamagedView(Element& root) {
    // Its soft edge lies off the screen.
    auto& tint = root.Stretch(-Theme::Hud::margin).Add<Image>(Vignette(), Theme::wound);
    // The picture is a small 16:9 bitmap; stretching lets the oval follow the screen's shape,
    // whatever its proportions.
    tint.fit = SpriteFit::Stretch;
    root.Add<PlayerDamagedView>().image = tint;
}

} // namespace Tolvan
