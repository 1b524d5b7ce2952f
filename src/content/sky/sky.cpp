/*
 * Sets up the sky as a tree of nodes and hands its lights, moon, stars and curves to
 * DayNightCycle, which runs them by the clock in its model. Times are fractions of a day from 0 to
 * 1. The clouds turn by themselves through CloudDrift, apart from the clock, while moon, stars and
 * lights hang beneath one tilted node.
 */
#include "content/sky/sky.h"

#include "content/dungeons/dungeons.h"
#include "content/scenes/main_scene_builder.h"
#include "content/sky/sky_shapes.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "game/world/sky/day_night_cycle.h"
#include "game/world/sky/day_night_cycle_model.h"
#include "kits/tween/tween.h"

namespace Tolvan {
namespace {

// A little before eight, as 0.33 x 24 is 7.92 hours.
constexpr float timeOfFirstMorning = 0.33f;

// Towards the south, so that even at noon things have a lit side and a shadow.
constexpr float sunPathTilt = -33;

// Forty minutes for a full turn, or 0.15 degrees a second.
constexpr float cloudTurnSeconds = 2400;

// Turns its node, and so the clouds beneath it, about the vertical. A linear turn that restarts at
// 360 shows no jump, since 360 and 0 are the same heading.
class CloudDrift : public Component {
    void Started() override {
        const auto turnTo = [this](float heading) { GetNode().SetLocalRotation(FromEuler({0, heading, 0})); };
        StartTween(*this)
            .To(
                *this, [] { return 0.0f; }, turnTo, 360, cloudTurnSeconds, Ease::Linear)
            .Loop(LoopType::Restart);
    }
};

Node& AddSkyMesh(Node& parent, std::string name, MeshPtr mesh, Shading shading) {
    Node& node = parent.AddChild(std::move(name));
    node.Add<MeshRenderer>(std::move(mesh)).shading = shading;
    return node;
}

// Each list pairs times with colours, in rising order. Its first and last colours are the same, so
// that the night matches on both sides of midnight; change them together. The keys crowd around
// 0.25 and 0.75, where the colours change fastest.
void SetColors(DayNightCycle& cycle) {
    constexpr Color moonlight = Rgb(0x82a8ff);
    constexpr Color sunlight = Rgb(0xffe8c4);
    cycle.nightDayColor = {{0.2f, moonlight},      {0.245f, Rgb(0xd8b0e0)}, {0.262f, Rgb(0xffd0b8)},
                           {0.3f, Rgb(0xffe0b8)},  {0.4f, sunlight},        {0.6f, sunlight},
                           {0.69f, Rgb(0xffcc88)}, {0.738f, Rgb(0xff8444)}, {0.755f, Rgb(0xd87898)},
                           {0.8f, moonlight}};

    constexpr Color nightHaze = Rgb(0x27427a);
    constexpr Color dayHaze = Rgb(0xc4e8f8);
    cycle.nightDayFogColor = {{0.19f, nightHaze},    {0.235f, Rgb(0x8a80c0)}, {0.262f, Rgb(0xecc8dc)},
                              {0.3f, Rgb(0xdfe2f0)}, {0.36f, dayHaze},        {0.64f, dayHaze},
                              {0.7f, Rgb(0xecd8b8)}, {0.738f, Rgb(0xec845c)}, {0.768f, Rgb(0x80488c)},
                              {0.81f, nightHaze}};

    constexpr Color nightGround = Rgb(0x506888);
    constexpr Color dayGround = Rgb(0xd8d090);
    cycle.nightDayGroundColor = {{0.22f, nightGround}, {0.3f, dayGround}, {0.72f, dayGround}, {0.78f, nightGround}};
}

void SetStrengths(DayNightCycle& cycle) {
    // The dips to 0.1 at 0.25 and 0.75 fall where the light passes between its night and day
    // colours. Keep these keys in step with the colour keys and with the times for moon and stars.
    cycle.lightIntensity = {{0.18f, 0.38f}, {0.25f, 0.1f}, {0.258f, 0.75f}, {0.31f, 0.68f}, {0.44f, 0.47f},
                            {0.56f, 0.47f}, {0.69f, 0.7f}, {0.742f, 0.85f}, {0.75f, 0.1f},  {0.82f, 0.38f}};
    cycle.bounceIntensity = {{0.25f, 0.5f}, {0.35f, 1}, {0.65f, 1}, {0.75f, 0.5f}};
    cycle.ambientIntensity = {{0.19f, 0.54f}, {0.26f, 0.76f}, {0.32f, 0.76f}, {0.5f, 0.7f},
                              {0.68f, 0.74f}, {0.745f, 0.6f}, {0.81f, 0.54f}};
    // Mornings are misty.
    cycle.fogDensityCurve = {{0.18f, 1.3f}, {0.26f, 2.4f}, {0.36f, 1}, {0.68f, 1}, {0.8f, 1.3f}};
    cycle.fogScale = 0.0014f;
    cycle.atmosphereThickness = {{0.17f, 1}, {0.24f, 1.5f}, {0.27f, 1.35f}, {0.34f, 1},
                                 {0.65f, 1}, {0.73f, 2},    {0.77f, 2.2f},  {0.84f, 1}};
}

} // namespace

void AddSky(MainSceneBuilder& scene) {
    scene.AddModel(&ModelsHolder::dayNightCycleModel, "DayNightCycleModel").data.time = timeOfFirstMorning;

    Node& sky = scene.world.AddChild("Sky");
    Node& clouds = sky.AddChild("Clouds");
    clouds.Add<CloudDrift>();
    for (MeshPtr& cloud : CloudMeshes()) AddSkyMesh(clouds, "Cloud", std::move(cloud), Shading::Cloud);

    // The tilt has a node of its own above the lights, moon and stars, so it holds for all of them
    // whatever turns they are given beneath it.
    Node& path = sky.AddChild("SunPath");
    path.SetLocalRotation(FromEuler({sunPathTilt, 0, 0}));

    auto& cycle = sky.Add<DayNightCycle>();
    cycle.fakeSun = path.AddChild("FakeSun").Add<Light>();
    cycle.sun = cycle.fakeSun->GetNode().AddChild("Sun").Add<Light>();
    cycle.fakeSun->kind = cycle.sun->kind = LightKind::Directional;
    // This light gives none itself. Its node carries the real sun and the stars, which therefore
    // turn with it.
    cycle.fakeSun->intensity = 0;

    // Turned as the sun's own path is, which puts the moon opposite it, where the night's light comes from.
    Node& moonPath = path.AddChild("MoonPath");
    moonPath.SetLocalRotation(FromEuler({0, 275, 0}));
    cycle.moon = AddSkyMesh(moonPath, "Moon", MoonMesh(), Shading::Star);
    // The start is later than the end because the span crosses midnight: the moon is up from 0.74
    // through 0 to 0.26, about half the day.
    cycle.activateMoonTime = 0.74f;
    cycle.deactivateMoonTime = 0.26f;

    cycle.stars = AddSkyMesh(cycle.fakeSun->GetNode(), "Stars", StarsMesh(), Shading::Star);
    // Crosses midnight too, and lies within the moon's span: the stars come out after the moon and
    // go before it.
    cycle.activateStarsTime = 0.755f;
    cycle.deactivateStarsTime = 0.245f;

    cycle.dungeonLightDatas = DungeonLights();
    SetColors(cycle);
    SetStrengths(cycle);
}

} // namespace Tolvan
