/*
 * Builds the opening story as four pictures laid over one another on the screen, and gives the
 * controller one step for each. A picture function stacks its layers from back to front and adds
 * motion and sound; the step maker then adds the caption, hides the picture and queues its opacity
 * group. The order of those calls is the order of the story. The tap prompt and the surface that
 * takes taps are added after the pictures, so that they lie in front.
 */
#include "content/scenes/cutscene.h"

#include "content/scenes/illustration.h"
#include "content/screens/pieces.h"
#include "content/sounds/ambient_sounds.h"
#include "content/sounds/cutscene_sounds.h"
#include "engine/ui/button.h"
#include "game/framework/startup/picture_effects.h"
#include "game/shell/widgets/looping_animations.h"

namespace Tolvan {
namespace {

constexpr float fadeInSeconds = 0.7f;
constexpr float fadeOutSeconds = 0.45f;
// Also how far the caption stands above the bottom edge, so a taller prompt lifts the caption with
// it.
constexpr float promptHeight = 64;

// Made once and lent to both the storm and the reef, so that the two pictures share the same
// clips.
struct Weather {
    AudioClip wind = CutsceneSounds::Storm();
    AudioClip thunder = CutsceneSounds::Thunder();
};

Illustration Voyage(const Element& screen) {
    const Illustration picture(screen, "Voyage");
    picture.AddLayer("voyage_sky");
    picture.AddShip("voyage_ship", 1.6f, 2.6f);
    Drift(picture.AddLayer("voyage_waves"), {36, 6}, 3.1f);
    picture.AddSound(CutsceneSounds::UnderSail(), true);
    return picture;
}

// One wave moves behind the ship and the others in front. Their sideways reaches have opposite
// signs, so the first starts 44 to the right as the others start 40 to the left, and the unequal
// times keep them from moving as one.
Illustration Storm(const Element& screen, const Weather& weather) {
    const Illustration picture(screen, "Storm");
    picture.AddLayer("storm_sky");
    picture.AddLightning("storm_lightning", weather.thunder);
    Drift(picture.AddLayer("storm_wave"), {-44, 26}, 2.7f);
    picture.AddShip("storm_ship", 5.5f, 1.5f);
    Drift(picture.AddLayer("storm_waves"), {40, 14}, 1.5f);
    picture.AddRain();
    picture.AddSound(weather.wind, true);
    return picture;
}

Illustration Reef(const Element& screen, const Weather& weather) {
    const Illustration picture(screen, "Reef");
    picture.AddLayer("reef_sky");
    picture.AddLightning("reef_lightning", weather.thunder);
    Drift(picture.AddLayer("reef_spray"), {0, 34}, 0.9f);
    picture.AddLayer("reef_rocks");
    picture.AddShip("reef_ship", 3.5f, 1.3f);
    Drift(picture.AddLayer("reef_waves"), {-40, 14}, 1.4f);
    picture.AddRain();
    picture.AddSound(weather.wind, true);
    // Does not loop, so the crash is heard once over the wind.
    picture.AddSound(CutsceneSounds::Crash(), false);
    return picture;
}

Illustration Shore(const Element& screen) {
    const Illustration picture(screen, "Shore");
    picture.AddLayer("shore_sky");
    Drift(picture.AddLayer("shore_foam"), {18, -3}, 2.6f);
    Element& palms = picture.AddLayer("shore_palms");
    // The palms sway from their foot; about their middle, the trunks would slide along the ground.
    palms.pivot = Spot::bottom;
    palms.Add<Rocking>(0.7f, 2.9f);
    picture.AddSound(AmbientSounds::Surf(), true);
    return picture;
}

void AddCaption(const Element& picture, std::string key) {
    Element& shade = picture.AddChild("Shade").Pin(Spot::bottom, {0, 240});
    // The shade has no width of its own; it gets the picture's from these two anchors.
    shade.anchorMin = Spot::bottomLeft;
    shade.anchorMax = Spot::bottomRight;
    shade.Add<Image>(PanelStyle{.top = WithAlpha(Theme::night, 0), .bottom = WithAlpha(Theme::night, 0.8f)});

    const Element& line = shade.AddChild("Caption").Pin(Spot::bottom, {1800, 72}, {0, promptHeight});
    AddLabel(line, {"Other Table", std::move(key)}, Theme::Sized(44, FontWeight::Bold).Outlined());
}

Node& AddTapPrompt(const Element& screen) {
    Element& prompt = screen.AddChild("Prompt").Pin(Spot::bottom, {800, promptHeight}, {0, Theme::step / 2});
    auto& pulse = prompt.Add<ColorAnimation>();
    pulse.text = AddLabel(prompt, UiText("Key_Tap_To_Continue"), Theme::figure);
    pulse.color1 = WithAlpha(Theme::accent, 0.65f);
    pulse.color2 = Theme::accent;
    pulse.duration = 0.8f;
    pulse.ease = Ease::InOutSine;
    prompt.GetNode().SetActive(false);
    return prompt.GetNode();
}

} // namespace

void AddCutscene(const Element& screen, OpacityGroup& title, StartCutsceneController& controller) {
    // Shows nothing new: it only fades the title out, and with both durations at 0 it adds no wait
    // of its own.
    controller.steps.push_back({.disableOnEndObjects = {title},
                                .dsiableAnimationTime = fadeOutSeconds,
                                .durationToSkipTime = 0,
                                .fullDurationTime = 0});
    const auto addStep = [&](const Illustration& picture, std::string captionKey) {
        AddCaption(picture.Root(), std::move(captionKey));
        // All four are built up front, and their sounds start when enabled, so a picture must stay
        // off until its step.
        picture.Root().GetNode().SetActive(false);
        // Or its sound would be at full volume for one frame, before the fade.
        picture.Group().SetAlpha(0);
        // The same group is both what the step shows and what it puts away, and the caption fades
        // with it, being under the same root.
        controller.steps.push_back({{picture.Group()}, {picture.Group()}, fadeInSeconds, fadeOutSeconds});
    };
    const Weather weather;
    addStep(Voyage(screen), "Key_Cutscene_Voyage");
    addStep(Storm(screen, weather), "Key_Cutscene_Storm");
    addStep(Reef(screen, weather), "Key_Cutscene_Reef");
    addStep(Shore(screen), "Key_Cutscene_Shore");

    controller.tapPrompt = AddTapPrompt(screen);
    // Has no Pin, so it fills the screen and a tap anywhere counts.
    screen.AddChild("TapSurface").Add<Button>().OnClick.Wire(controller, &StartCutsceneController::ScreenTap);
}

} // namespace Tolvan
