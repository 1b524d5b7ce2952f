/*
 * Registers builders for the live and the caught form of each kind of fish, then lays out spawners
 * that ask for the live ones by name. Both forms share a two-part look; the live one adds
 * behaviour, animation, a trigger box and a splash on its death. Each candidate place for a shoal
 * is first measured against the depth of the water, and only those that pass get a spawner. A
 * kind's name ties the pool, the loot table and the spawner together, so it must be the same in
 * all three.
 */
#include "content/world/fish.h"

#include "content/island/places.h"
#include "content/island/pools.h"
#include "content/models/breakables.h"
#include "content/tables/tables.h"
#include "content/world/find_sounds.h"
#include "content/world/regions.h"
#include "engine/audio/audio.h"
#include "engine/core/scene_tree.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "game/framework/layers.h"
#include "game/player/aim/interaction_object.h"
#include "game/world/fish/fishes_spawner.h"
#include "game/world/spawners/spawner_savers.h"
#include "kits/pool/object_pool.h"

#include <array>

namespace Tolvan {
namespace {

// The look picks the variant of both the body's and the tail's mesh.
struct FishKind {
    std::string_view name;
    int look;
    float speedFactor;
};

constexpr std::array fishKinds{
    FishKind{FishKinds::lagoon, 0, 1},
    FishKind{FishKinds::pool, 1, 0.8f},
    FishKind{FishKinds::shallows, 2, 1.3f},
};

// The pool's definition and the fish's own key both come from here, so they can't drift apart:
// "Fish Pool" gives "Fish Pool Caught".
std::string CaughtName(std::string_view kind) {
    return fmt::format("{} Caught", kind);
}

// The tail beats slowly while the fish hangs in the water, faster as it swims, and hard in a dash.
AnimationClip Beat(std::string name, float seconds, float tailDegrees, float bodyDegrees) {
    // The last key equals the first, so the loop closes without a jerk. The body turns against the
    // tail: in Hover it starts at -2 degrees while the tail is at 10.
    const auto yaw = [](float degrees) { return FromEuler({0, degrees, 0}); };
    return {
        .name = std::move(name),
        .length = seconds,
        .looping = true,
        .tracks = {
            {.joint = "Tail",
             .rotations = {{0, yaw(tailDegrees)}, {seconds / 2, yaw(-tailDegrees)}, {seconds, yaw(tailDegrees)}}},
            {.joint = "Body",
             .rotations = {{0, yaw(-bodyDegrees)}, {seconds / 2, yaw(bodyDegrees)}, {seconds, yaw(-bodyDegrees)}}}}};
}

std::shared_ptr<const AnimatorController> SwimController() {
    // Made at the first call, then shared by all the fish and const, so nothing that belongs to a
    // single fish may be kept in it.
    static const auto controller = [] {
        auto made = std::make_shared<AnimatorController>();
        made->parameters = {{.name = "Speed"}};
        const auto clip = [](AnimationClip made) { return std::make_shared<const AnimationClip>(std::move(made)); };
        // Dash is entered from Swim alone, so a fish that bolts from rest passes through Swim on
        // the way.
        made->layers.push_back(
            {.name = "Base",
             .states = {{.name = "Hover", .clip = clip(Beat("Hover", 1.6f, 10, 2))},
                        {.name = "Swim", .clip = clip(Beat("Swim", 0.55f, 24, 5))},
                        {.name = "Dash", .clip = clip(Beat("Dash", 0.25f, 32, 7))}},
             .transitions = {{.from = "Hover", .to = "Swim", .conditions = {{"Speed", Compare::Greater, 0.05f}}},
                             {.from = "Swim", .to = "Dash", .conditions = {{"Speed", Compare::Greater, 1}}},
                             {.from = "Dash", .to = "Swim", .conditions = {{"Speed", Compare::Less, 1}}},
                             {.from = "", .to = "Hover", .conditions = {{"Speed", Compare::Less, 0.05f}}}}});
        return made;
    }();
    return controller;
}

// The splash and the ring of drops as the fish leaves the water, left behind in the world.
class CatchSplash final : public Component, public Cloneable {
public:
    // Enabled follows this without a check, so it must be set by the time that the component is
    // enabled.
    Ref<Fish> fish;

private:
    // Each enabling subscribes and each disabling clears, so a fish that is used again splashes
    // once for its death and not once more for each earlier use.
    void Enabled() override { listening.Add(fish->OnFishDeath, this, &CatchSplash::Splash); }
    void Disabled() override { listening.Clear(); }

    void Splash() {
        Node& splash = SceneTree::Instance().Top().AddChild("Splash");
        splash.SetPosition(GetNode().Position());
        splash.Add<ParticleEmitter>(ParticleStyle{.shape = ParticleShape::Chip,
                                                  .count = 18,
                                                  .lifetime = 0.8f,
                                                  .area = {0.15f, 0.05f, 0.15f},
                                                  .velocity = {0, 2.4f, 0},
                                                  .scatter = 1.2f,
                                                  .acceleration = {0, -9, 0},
                                                  .startSize = 0.07f,
                                                  .endSize = 0.04f,
                                                  .startColor = WithAlpha(Colors::white, 0.9f),
                                                  .endColor = WithAlpha(Rgb(0x9fe6e0), 0.6f)},
                                    Emission::Burst);
        // Long enough for the drops, which live 0.8 s, and for the sound, whose longest layer runs
        // until 0.54 s.
        splash.DestroyAfter(1.2f);
        Audio::Instance().PlayOneShot(FindSounds::Splash(), splash);
    }

    Subscriptions listening;
};

// The names Body and Tail are those that the tracks of Beat turn. The tail hangs under the body
// and so adds its own swing to the body's. Pass null for the renderers where nothing needs them,
// as for the caught form.
void BuildLooks(Node& node, int look, std::vector<Ref<MeshRenderer>>* renderers) {
    Node& body = node.AddChild("Body");
    auto& bodyLook = body.Add<MeshRenderer>(MeshOf(Model::FishBody, look));
    bodyLook.castsShadow = false;
    Node& tail = body.AddChild("Tail");
    auto& tailLook = tail.Add<MeshRenderer>(MeshOf(Model::FishTail, look));
    tailLook.castsShadow = false;
    if (renderers) *renderers = {&bodyLook, &tailLook};
}

void BuildFish(Node& node, const FishKind& kind) {
    node.layer = Layer::Zone;
    node.tag = fishTag;
    auto& fish = node.Add<Fish>();
    fish.catchedObjectKey = CaughtName(kind.name);
    // The result of the search is used at once, so a new kind needs a loot table under its own
    // name.
    fish.randomLootSettings = *Tables::Instance().loot.Find(kind.name);
    // Multiplied and not set, so that Fish's own speeds stay the common base of all kinds.
    fish.normalSpeed *= kind.speedFactor;
    fish.escapeSpeed *= kind.speedFactor;
    auto& animator = node.Add<Animator>();
    animator.controller = SwimController();
    fish.animator = animator;

    auto& interaction = node.Add<InteractionObject>();
    interaction.interactionObjectID = InteractionObjectID::Fish;
    BuildLooks(node, kind.look, &interaction.renderers);
    auto& collider = node.Add<BoxCollider>();
    collider.isTrigger = true;
    collider.size = {0.5f, 0.4f, 0.8f};
    collider.center = {0, 0, 0.1f};
    node.Add<CatchSplash>().fish = fish;
}

// Fish are seen only where the water is clear above the bottom, and they need some to swim in.
constexpr float leastDepth = 0.7f;
constexpr float mostDepth = 2.6f;

struct ShoalSpot {
    Vec3 centre;
    Vec3 box;
    float heading;
};

std::optional<ShoalSpot> SpotAt(const HeightField& ground, Vec2 place, float surface, Vec3 box, float heading) {
    const float depth = surface - ground.HeightAt(place);
    // The lower limit also keeps the box from vanishing: at 0.7 m of depth, 0.3 m of height is
    // left for it.
    if (depth < leastDepth || depth > mostDepth) return std::nullopt;
    // The top of the box lies 0.3 m under the surface and its bottom at least 0.1 m above the
    // ground at the centre. A lagoon box 0.8 m high in 1 m of water is cut to 0.6 m, and its
    // centre lies 0.6 m down.
    box.y = std::min(box.y, depth - 0.4f);
    return ShoalSpot{{place.x, surface - 0.3f - box.y / 2, place.y}, box, heading};
}

void AddShoal(Regions<SpawnerSaver>& regions, const ShoalSpot& spot, std::string_view kind) {
    Node& node = regions.For(spot.centre).AddChild(std::string(kind));
    node.SetPosition(spot.centre);
    node.SetRotation(FromEuler({0, spot.heading, 0}));
    auto& spawner = node.Add<FishesSpawner>();
    spawner.fishPoolName = kind;
    spawner.swimZoneSize = spot.box;
}

} // namespace

void DefineFishes() {
    ObjectPool& pool = ObjectPool::Instance();
    for (const FishKind& kind : fishKinds) {
        // Both builders keep a reference to the entry, which holds because fishKinds lasts as long
        // as the program; an entry of a local list would be gone when the pool calls them.
        pool.Define(std::string(kind.name), [&kind](Node& node) { BuildFish(node, kind); });
        pool.Define(CaughtName(kind.name), [&kind](Node& node) { BuildLooks(node, kind.look, nullptr); });
    }
}

// Deterministic, from the ground alone, so that the island's shoals keep their saved order.
void AddShoals(Node& root, const HeightField& ground) {
    Regions<SpawnerSaver> regions(root, "Shoals");
    // The heading below grows for a candidate even when its depth is turned down, so a change of
    // the ground at one place leaves the headings of the other shoals as they were.
    const Vec2 start = OnMap(Places::start.position);
    float heading = 0;
    // The lagoon off the start beach: a shoal every 12 m where the water is shallow.
    for (float z = -40; z <= 60; z += 12)
        for (float x = -50; x <= 70; x += 12)
            if (const auto spot = SpotAt(ground, start + Vec2{x, z}, seaLevel, {5, 0.8f, 3}, heading += 37.0f))
                AddShoal(regions, *spot, FishKinds::lagoon);
    // Four tries in each pool, set off by shares of its size: in a pool of size 20, the second
    // lies 4 m and 3 m from the centre. Depth is taken from the pool's own surface, which need not
    // be at sea level.
    for (const Pool& water : pools) {
        const Vec2 centre = OnMap(water.center);
        for (const Vec2 offset : {Vec2{0}, Vec2{0.2f, 0.15f}, Vec2{-0.2f, -0.1f}, Vec2{0.1f, -0.25f}})
            if (const auto spot =
                    SpotAt(ground, centre + offset * water.size, water.center.y, {4, 0.6f, 3}, heading += 53.0f))
                AddShoal(regions, *spot, FishKinds::pool);
    }
    // Along the shores, away from the lagoon: one every 30 m where the shallows are.
    for (float z = 15; z < 1000; z += 30)
        for (float x = 15; x < 1000; x += 30) {
            const Vec2 place{x, z};
            // Inland places need no such test: ground above the sea gives a negative depth, which
            // SpotAt turns down.
            if (glm::distance(place, start) < 80) continue;
            if (const auto spot = SpotAt(ground, place, seaLevel, {7, 1, 4}, heading += 71.0f))
                AddShoal(regions, *spot, FishKinds::shallows);
        }
    regions.Activate();
}

} // namespace Tolvan
