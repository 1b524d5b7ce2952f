#include "content/tutorial/lessons.h"

#include "content/scenes/main_scene_builder.h"
#include "content/screens/hud_actions.h"
#include "content/screens/pieces.h"
#include "game/shell/widgets/looping_animations.h"
#include "game/tutorial/bow/bow_tutorial.h"
#include "game/tutorial/controls/controlls_tutorial.h"

namespace Tolvan {
namespace {

using Theme::step;

constexpr float handSize = 120;
// The hand's picture points up, with its fingertip this far above its middle.
constexpr float fingertip = 0.42f * handSize;
constexpr Vec2 captionSize{620, 150};
// Where the look pad is shown being swiped and tapped, clear of the crosshair and the thumbs' controls.
constexpr Vec2 swipeSpot{200, 120};
constexpr Vec2 tapSpot{150, -90};
// Above the crosshair, where the swipe and the tap do not go.
constexpr Vec2 tapCaption{0, 230};

// Of the given size, with its middle at the offset from the anchor.
Element& AddSpot(const Element& parent, std::string name, Vec2 anchor, Vec2 size, Vec2 offset) {
    Element& spot = parent.AddChild(std::move(name));
    spot.anchorMin = spot.anchorMax = anchor;
    spot.sizeOffset = size;
    spot.SetAnchoredPosition(offset);
    return spot;
}

// A ring that breathes around the control being taught.
void AddMark(const Element& parent, Vec2 at, float diameter) {
    Element& mark = AddSpot(parent, "Mark", Spot::center, Vec2{diameter + 2 * step}, at);
    mark.Add<Image>(Theme::Ring(8), Theme::accent);
    auto& pulse = mark.Add<ScaleAnimation>();
    pulse.scale1 = Vec3{1};
    pulse.scale2 = Vec3{1.08f};
    pulse.duration = 0.6f;
    pulse.ease = Ease::InOutSine;
}

// A hand whose fingertip goes from one place to the other and back, turned anticlockwise by degrees from pointing up.
void AddHand(const Element& parent, Vec2 from, Vec2 to, float degrees, LoopType loop, float duration) {
    const Quat turn = FromEuler({0, 0, degrees});
    const Vec2 toMiddle = Vec2(turn * Vec3{0, -fingertip, 0});
    Element& hand = AddSpot(parent, "Hand", Spot::center, Vec2{handSize}, from + toMiddle);
    hand.Add<Image>(Sprite::Icon("hand"), WithAlpha(Theme::ink, 0.92f));
    hand.GetNode().SetLocalRotation(turn);
    auto& move = hand.Add<UIPositionAnimation>();
    move.rectTransform = hand;
    move.position1 = from + toMiddle;
    move.position2 = to + toMiddle;
    move.duration = duration;
    move.loopType = loop;
    move.ease = Ease::InOutSine;
}

// A press: the fingertip comes to the edge of a round control and lifts again, from the given side.
void AddPress(const Element& parent, Vec2 control, float diameter, float degrees) {
    const Quat turn = FromEuler({0, 0, degrees});
    const Vec2 pointing = Vec2(turn * Vec3{0, 1, 0});
    const Vec2 touch = control - pointing * (diameter / 2 + step);
    AddHand(parent, touch - pointing * (3 * step), touch, degrees, LoopType::Yoyo, 0.45f);
}

void AddCaption(const Element& parent, const char* key, Vec2 anchor, Vec2 offset) {
    Element& caption = parent.AddChild("Caption").Pin(anchor, captionSize, offset);
    caption.Add<Image>(Theme::glass);
    AddLabel(caption.AddChild("Text").Stretch(Insets{step}), UiText(key), Theme::strong.Outlined());
}

Element& AddStage(Element& root, std::string name) {
    return root.AddChild(std::move(name)).Stretch();
}

// Over the thumbs' controls, the captions stand above them, where nothing is pressed.
const Vec2 aboveJoystick = Theme::Hud::joystick.offset + Vec2{0, Theme::Hud::joystick.size.y + step};
const Vec2 aboveActions = Theme::Hud::actions.offset + Vec2{0, Theme::Hud::actions.size.y + step};

Node& BuildStickStage(Element& root) {
    Element& stage = AddStage(root, "Joystick");
    const Element& area = AddArea(stage, "JoystickArea", Theme::Hud::joystick);
    AddMark(area, Vec2{0}, 300);
    // A knob's shadow goes up with the hand, where the real knob should follow.
    constexpr Vec2 push{0, 110};
    Element& ghost = AddSpot(area, "Ghost", Spot::center, Vec2{132}, Vec2{0});
    ghost.Add<Image>(Theme::knob, WithAlpha(Colors::white, 0.35f));
    auto& glide = ghost.Add<UIPositionAnimation>();
    glide.rectTransform = ghost;
    glide.position2 = push;
    glide.duration = 0.9f;
    glide.loopType = LoopType::Restart;
    glide.ease = Ease::OutQuad;
    AddHand(area, Vec2{0, -66}, push - Vec2{0, 66}, 0, LoopType::Restart, 0.9f);
    AddCaption(stage, "Key_Lesson_Joystick", Spot::bottomLeft, aboveJoystick);
    return stage.GetNode();
}

Node& BuildSwipeStage(Element& root) {
    Element& stage = AddStage(root, "Touchpad");
    AddHand(stage, swipeSpot - Vec2{160, 0}, swipeSpot + Vec2{160, 0}, 0, LoopType::Restart, 1.0f);
    const Image& arrow = AddIcon(AddSpot(stage, "Arrow", Spot::center, Vec2{90}, swipeSpot + Vec2{0, 110}),
                                 Sprite::Icon("chevron"), 90, WithAlpha(Theme::accent, 0.9f));
    arrow.GetNode().SetLocalRotation(FromEuler({0, 0, 90}));
    AddCaption(stage, "Key_Lesson_Touchpad", Spot::center, swipeSpot - Vec2{0, 180});
    return stage.GetNode();
}

Node& BuildTapStage(Element& root) {
    Element& stage = AddStage(root, "ScreenTap");
    AddMark(stage, tapSpot, 70);
    AddHand(stage, tapSpot - Vec2{0, 3 * step}, tapSpot, 0, LoopType::Yoyo, 0.35f);
    AddCaption(stage, "Key_Lesson_ScreenTap", Spot::center, tapCaption);
    return stage.GetNode();
}

// Each hand comes at its button from the side where no other control lies.
Node& BuildButtonStage(Element& root, std::string name, const HudActions::Action& action, float degrees,
                       const char* key) {
    Element& stage = AddStage(root, std::move(name));
    const Element& area = AddArea(stage, "Actions", Theme::Hud::actions);
    const Element& button = AddSpot(area, "Button", Spot::bottomRight, Vec2{action.size}, action.place);
    AddMark(button, Vec2{0}, action.size);
    AddPress(button, Vec2{0}, action.size, degrees);
    AddCaption(stage, key, Spot::bottomRight, aboveActions);
    return stage.GetNode();
}

} // namespace

void AddLessons(MainSceneBuilder& scene) {
    scene.AddController<ActivateBowTutorialController>(ControllerID::ActivateBowTutorial);
}

// The pictures start hidden, so that the lesson's first moments show only the HUD.
void BuildControllsTutorialView(Element& root) {
    auto& view = root.Add<ControllsTutorialView>();
    view.joystickTutorial = BuildStickStage(root);
    view.touchpadTutorial = BuildSwipeStage(root);
    view.attackButtonTutorial = BuildButtonStage(root, "Attack", HudActions::attack, -135, "Key_Lesson_Attack");
    view.screenTapTutorial = BuildTapStage(root);
    view.jumpTutorial = BuildButtonStage(root, "Jump", HudActions::jump, -90, "Key_Lesson_Jump");
    view.runTutorial = BuildButtonStage(root, "Run", HudActions::run, 180, "Key_Lesson_Run");
    for (const Ref<Node>& stage : {view.joystickTutorial, view.touchpadTutorial, view.attackButtonTutorial,
                                   view.screenTapTutorial, view.jumpTutorial, view.runTutorial})
        stage->SetActive(false);
}

// The bow is drawn back by the same tap on the screen that strikes: a hand taps beside the crosshair.
void BuildBowTutorialView(Element& root) {
    root.Add<BowTutorialView>();
    AddMark(root, tapSpot, 70);
    AddHand(root, tapSpot - Vec2{0, 3 * step}, tapSpot, 0, LoopType::Yoyo, 0.35f);
    AddCaption(root, "Key_Lesson_Bow", Spot::center, tapCaption);
}

} // namespace Tolvan
