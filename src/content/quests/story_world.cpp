#include "content/quests/story_world.h"

#include "content/island/places.h"
#include "content/models/items/items.h"
#include "content/scenes/zones.h"
#include "content/shapes/palette.h"
#include "content/sounds/cutscene_sounds.h"
#include "engine/core/bounds.h"
#include "engine/core/height_field.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "game/player/aim/interaction_object.h"
#include "game/quests/world/story_objects.h"
#include "game/world/navigation/world_navigation.h"

#include <optional>

namespace Tolvan {
namespace {

// Where the heap stands, for the creatures' paths through the gatehouse.
constexpr float pathReach = 6;

Vec3 OnGround(const HeightField& ground, Vec2 place, float above = 0) {
    return {place.x, ground.HeightAt(place) + above, place.y};
}

void AddPlaceEvent(Node& parent, std::string_view eventID, Vec3 center, Vec3 size) {
    DetectPlayerZone& zone = AddZone(parent, std::string(eventID), center, size);
    auto& trigger = zone.GetNode().Add<TriggerWorldQuestEvent>();
    trigger.eventID = eventID;
    trigger.detectPlayerZone = zone;
}

// Three kegs side by side against the heap; tinted see-through, they show where the charge goes.
void AddKegs(Node& node, const MeshPtr& keg, std::optional<Color> seeThrough = {}) {
    for (int index = 0; index < 3; ++index) {
        Node& one = node.AddChild("Keg");
        one.SetLocalPosition({0.45f * static_cast<float>(index - 1), 0, 0});
        one.SetLocalScale(Vec3{1.6f});
        auto& renderer = one.Add<MeshRenderer>(keg);
        if (!seeThrough) continue;
        renderer.shading = Shading::Translucent;
        renderer.tint = *seeThrough;
    }
}

void AddBlast(Node& node) {
    node.Add<ParticleEmitter>(ParticleStyle{.shape = ParticleShape::Spark,
                                            .count = 40,
                                            .lifetime = 0.7f,
                                            .area = Vec3{0.6f},
                                            .velocity = {0, 3, 0},
                                            .scatter = 6,
                                            .startSize = 1.6f,
                                            .endSize = 0.3f,
                                            .startColor = WithAlpha(Palette::yellow, 0.9f),
                                            .endColor = WithAlpha(Palette::red, 0.2f)},
                              Emission::Burst);
    node.Add<ParticleEmitter>(ParticleStyle{.count = 30,
                                            .lifetime = 3.5f,
                                            .area = Vec3{1.5f, 1, 1.5f},
                                            .velocity = {0, 1.6f, 0},
                                            .scatter = 1.5f,
                                            .startSize = 1.5f,
                                            .endSize = 4.5f,
                                            .startColor = WithAlpha(Palette::darkRock, 0.8f),
                                            .endColor = WithAlpha(Palette::paleRock, 0)},
                              Emission::Burst);
    node.Add<ParticleEmitter>(ParticleStyle{.shape = ParticleShape::Chip,
                                            .count = 30,
                                            .lifetime = 1.4f,
                                            .area = Vec3{1},
                                            .velocity = {0, 5, 0},
                                            .scatter = 5,
                                            .acceleration = {0, -9, 0},
                                            .startSize = 0.25f,
                                            .endSize = 0.2f,
                                            .startColor = Palette::rock,
                                            .endColor = Palette::darkRock},
                              Emission::Burst);
}

// Seen, and usable, only on the step that asks for it; the outline shows where the kegs go.
void AddCharge(Node& root, Node& rubble, const HeightField& ground) {
    const Quat facing = rubble.Rotation();
    const Vec3 front = rubble.Position() + facing * Vec3{0, 0, 2.6f};
    Node& charge = root.AddInactiveChild("TowerCharge");
    charge.SetPosition(OnGround(ground, {front.x, front.z}));
    charge.SetRotation(facing);

    const MeshPtr keg = MakeMesh(Model::PowderKeg(Form{}).faces);
    Node& outline = charge.AddChild("Outline");
    AddKegs(outline, keg, WithAlpha(Palette::yellow, 0.4f));
    Node& kegs = charge.AddInactiveChild("Kegs");
    AddKegs(kegs, keg);
    // Apart from the charge, which is gone as soon as the story hears of the blast.
    Node& blast = root.AddInactiveChild("TowerBlast");
    blast.SetPosition(charge.Position() + Axis::up * 0.6f);
    AddBlast(blast);
    auto& sound = blast.Add<AudioSource>();
    sound.range = 60;
    auto& explosion = charge.Add<TowerPathExplosion>();
    explosion.eventID = StoryEvents::towerBlown;
    explosion.transparentExplosive = outline;
    explosion.explosive = kegs;
    explosion.explosionEffect = blast;
    explosion.audioSource = sound;
    explosion.explosionClip = CutsceneSounds::Crash();

    auto& object = charge.Add<InteractionObject>();
    object.interactionObjectID = InteractionObjectID::MainQuest;
    object.autoUpdateRenderers = true;
    auto& box = charge.Add<BoxCollider>();
    box.size = {1.8f, 1.2f, 1};
    box.center = {0, 0.6f, 0};

    auto& shown = root.AddChild("TowerChargeShown").Add<QuestObjectsActivator>();
    auto onChargeStep = std::make_shared<ActiveQuestStepCondition>();
    onChargeStep->questId = towerQuestID;
    onChargeStep->stepIndex = chargeStepIndex;
    shown.mainQuestCondition.conditoins = {std::move(onChargeStep)};
    shown.OnConditionTrue.Wire(charge, &Node::SetActive, true);
    shown.OnConditionFalse.Wire(charge, &Node::SetActive, false);
}

// Until the charge has gone off; also after every load, by the story's state alone.
void AddBlockedPath(Node& root, Node& rubble) {
    auto& open = root.AddChild("TowerPathOpen").Add<QuestObjectsActivator>();
    auto chargeWentOff = std::make_shared<CompleteQuestStepCondition>();
    chargeWentOff->questId = towerQuestID;
    chargeWentOff->stepIndex = chargeStepIndex;
    open.mainQuestCondition.conditoins = {std::move(chargeWentOff)};
    const Vec3 middle = rubble.Position();
    const Bounds region{middle - Vec3{pathReach}, middle + Vec3{pathReach}};
    const auto block = [region, &rubble](bool blocked) {
        if (rubble.IsActive() == blocked) return;
        rubble.SetActive(blocked);
        RebuildNavigation(region);
    };
    open.OnConditionTrue.Add(&open, [block] { block(false); });
    open.OnConditionFalse.Add(&open, [block] { block(true); });
}

} // namespace

void AddStoryWorld(Node& root, Node& rubble, const HeightField& ground) {
    Node& story = root.AddChild("Story");
    AddBlockedPath(story, rubble);
    AddCharge(story, rubble, ground);

    const auto near = [&ground](const Place& place) {
        return OnGround(ground, {place.position.x, place.position.z}, 2);
    };
    // The near end of the rope bridge, where the gorge first shows the tower.
    AddPlaceEvent(story, StoryEvents::reachBridge, near(Places::bridge), {16, 8, 16});
    AddPlaceEvent(story, StoryEvents::reachShip, near(Places::ship), {16, 8, 16});
    // Behind the heap, at the foot of the tower: there is no other way in.
    const Vec3 heap = rubble.Position();
    AddPlaceEvent(story, StoryEvents::reachTower, OnGround(ground, {heap.x + 9, heap.z - 8}, 2), {8, 8, 8});
}

} // namespace Tolvan
