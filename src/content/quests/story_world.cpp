/*
 * Sets the story's things into the world. AddStoryWorld gathers the island's under one node: the
 * blocked path and its charge, the pins, places and finds along the trail, then the beacon's fire,
 * the ship and the wreck's smoke. The three dungeon functions each add a single find under the
 * root they are given. What comes and goes is tied to quest conditions through activators, so its
 * state follows from the story and is not kept here. The rubble comes from the caller and is
 * shared: the charge and the points near the tower are placed from it, and the blocked path
 * switches it.
 */
#include "content/quests/story_world.h"

#include "content/island/places.h"
#include "content/models/items/items.h"
#include "content/models/wreckage.h"
#include "content/scenes/dungeon_doors.h"
#include "content/scenes/scene_indices.h"
#include "content/shapes/palette.h"
#include "content/shapes/parts.h"
#include "content/sounds/cutscene_sounds.h"
#include "engine/core/bounds.h"
#include "engine/core/height_field.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "game/player/aim/interaction_object.h"
#include "game/quests/world/story_objects.h"
#include "game/world/navigation/world_navigation.h"

#include <algorithm>
#include <optional>

namespace Tolvan {
namespace {

// Where the heap stands, for the creatures' paths through the gatehouse.
constexpr float pathReach = 6;

// A place on the map is flat, so its y is the world's z, and the world's y comes from the ground.
Vec3 OnGround(const HeightField& ground, Vec2 place, float above = 0) {
    return {place.x, ground.HeightAt(place) + above, place.y};
}

// Where a place's arrival is noticed: wide enough that no path into the place misses it.
constexpr Vec3 placeSize{16, 8, 16};

// The castaway's pages, drawn larger than the item so that they show among the grass.
StoryFind JournalPage(std::string_view name, std::string_view eventID, StoryStep step) {
    // The last value is an item's name, so the player carries the page off; AddStoryFind demands
    // that the register knows it.
    return {name, eventID, step, Model::JournalPage(Form{}), 3, "Journal Page"};
}

const DungeonDoor& DoorTo(int sceneIndex) {
    // Made at the first call and kept from then on, which is why a reference to one of the doors
    // can be handed out.
    static const std::vector<DungeonDoor> doors = DungeonDoors();
    const auto door = std::ranges::find(doors, sceneIndex, &DungeonDoor::sceneIndex);
    Require(door != doors.end(), "a dungeon has no door");
    return *door;
}

// The offsets turn with the door: out runs along its facing, side across it. At heading 0, an out
// of 2 and a side of 2.6 give the foot plus (2.6, 0, 2). The height stays that of the door's foot,
// without asking the ground.
Vec3 BesideDoor(const DungeonDoor& door, float out, float side) {
    const Quat facing = FromEuler({0, door.heading, 0});
    return door.foot + facing * Vec3{side, 0, out};
}

// Three kegs side by side against the heap; tinted see-through, they show where the charge goes.
void AddKegs(Node& node, const MeshPtr& keg, std::optional<Color> seeThrough = {}) {
    for (int index = 0; index < 3; ++index) {
        Node& one = node.AddChild("Keg");
        // The indices 0, 1 and 2 give -0.45, 0 and 0.45, so the row is centred on the node.
        one.SetLocalPosition({0.45f * static_cast<float>(index - 1), 0, 0});
        one.SetLocalScale(Vec3{1.6f});
        auto& renderer = one.Add<MeshRenderer>(keg);
        // Without a tint the kegs keep the renderer's own shading.
        if (!seeThrough) continue;
        renderer.shading = Shading::Translucent;
        renderer.tint = *seeThrough;
    }
}

// Three bursts on one node: sparks, smoke and chips of rock. The smoke outlives the sparks five
// times over, 3.5 against 0.7, and grows while it fades; the chips are thrown up and pulled down
// again by their acceleration.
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
    // In front of the heap by the heap's own facing. Only x and z are used from this point; the
    // height is taken from the ground again, which may slope there.
    const Vec3 front = rubble.Position() + facing * Vec3{0, 0, 2.6f};
    Node& charge = root.AddInactiveChild("TowerCharge");
    charge.SetPosition(OnGround(ground, {front.x, front.z}));
    charge.SetRotation(facing);

    // One mesh serves the outline and the solid kegs alike.
    const MeshPtr keg = MakeMesh(Model::PowderKeg(Form{}).faces);
    Node& outline = charge.AddChild("Outline");
    AddKegs(outline, keg, WithAlpha(Palette::yellow, 0.4f));
    // The outline starts shown and the solid kegs hidden; both are handed to the explosion below.
    Node& kegs = charge.AddInactiveChild("Kegs");
    AddKegs(kegs, keg);
    // Apart from the charge, which is gone as soon as the story hears of the blast.
    Node& blast = root.AddInactiveChild("TowerBlast");
    // The blast is no child of the charge, so it has to copy the position, and can do so only
    // after the charge has been put in place.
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
    // The outer kegs stand 0.45 to each side, and the box reaches 0.9, so it covers the whole row.
    // Its centre at half its height puts its underside at the charge's foot.
    box.size = {1.8f, 1.2f, 1};
    box.center = {0, 0.6f, 0};

    // On a node of its own, since the charge is inactive outside its step and could not wake
    // itself.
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
    // A cube of 12 a side around the heap: only the paths in there are worked out anew.
    const Bounds region{middle - Vec3{pathReach}, middle + Vec3{pathReach}};
    // The region is copied because the function has returned by the time this runs. The rubble is
    // held by reference, so it has to live as long as the activator does.
    const auto block = [region, &rubble](bool blocked) {
        // The rules run at every story event, and most of those change nothing here; without this
        // test each would rebuild the paths.
        if (rubble.IsActive() == blocked) return;
        // The heap is switched before the rebuild, so that the new paths are worked out with it
        // gone, or back in place.
        rubble.SetActive(blocked);
        RebuildNavigation(region);
    };
    // The rule asks whether the charge has gone off, so true opens the path and false blocks it.
    open.OnConditionTrue.Add(&open, [block] { block(false); });
    open.OnConditionFalse.Add(&open, [block] { block(true); });
}

// The castaway's trail from the meadows to the temple, and the beach where the story ends.
void AddStoryWorldAbout(Node& story, const HeightField& ground) {
    using namespace StorySteps;
    const auto at = [&ground](Vec2 spot, float above = 0) { return OnGround(ground, spot, above); };
    // Two above the ground is the middle of a box 8 high, which thus reaches from 2 below that
    // ground to 6 above it and leaves room for uneven land.
    const auto near = [&at](const Place& place) { return at({place.position.x, place.position.z}, 2); };

    AddStoryPlace(story, StoryEvents::reachMid, near(Places::mid), placeSize, reachMid);
    // Under the dolmen, the only roof in the meadows.
    AddStoryFind(story, JournalPage("MidPage", StoryEvents::readMidPage, readMidPage), at({420.5f, 381.5f}), 30);

    AddStoryPlace(story, StoryEvents::reachSwamp, near(Places::swamp), placeSize, reachSwamp);
    AddStoryFind(story, JournalPage("SwampPage", StoryEvents::readSwampPage, readSwampPage), at({157.5f, 557}), 140);

    AddStoryPlace(story, StoryEvents::reachMine, near(Places::mine), placeSize, reachMine);
    // The key itself lies in the mine, where AddMineStory puts it for this same step. Out here the
    // pin can only show the way to the door; the idol and the compass are handled alike.
    AddStoryPin(story, findMineKey, DoorTo(SceneIndex::Mine).foot + Axis::up * 2.5f);

    const DungeonDoor& temple = DoorTo(SceneIndex::TempleDepths);
    AddStoryPlace(story, StoryEvents::reachTemple, near(Places::temple), placeSize, reachTemple);
    // No item is named, so this one stays where it is when used and only reports its event. It is
    // placed from the door, and turns and moves with it.
    AddStoryFind(story, {"TempleLock", StoryEvents::openTempleLock, openTempleLock, Model::OldKey(Form{}), 3.5f},
                 BesideDoor(temple, 2.0f, 2.6f), temple.heading);
    AddStoryPin(story, findTempleIdol, temple.foot + Axis::up * 2.5f);
    AddStoryFind(story, JournalPage("TemplePage", StoryEvents::readTemplePage, readTemplePage), at({436, 786.5f}), 250);

    AddStoryPin(story, findHoldCompass, DoorTo(SceneIndex::Hold).foot + Axis::up * 2.5f);
    // Where the player came ashore, and where the story ends.
    AddStoryPlace(story, StoryEvents::reachHome, near(Places::start), placeSize, reachHome);
}

} // namespace

// Uses the same step as the pin over the mine's door outside, so both follow the same point in the
// story.
void AddMineStory(Node& root, Vec3 spot) {
    AddStoryFind(root,
                 {"MineKey", StoryEvents::findMineKey, StorySteps::findMineKey, Model::OldKey(Form{}), 3.5f, "Old Key"},
                 spot, 0);
}

// The idol found here belongs to the step that the pin over the temple's door marks on the island.
void AddTempleDepthsStory(Node& root, Vec3 spot) {
    AddStoryFind(root,
                 {"TempleIdol", StoryEvents::findTempleIdol, StorySteps::findTempleIdol, Model::TempleIdol(Form{}), 3,
                  "Temple Idol"},
                 spot, 180);
}

// The counterpart of the pin over the hold's door, bound to the same step.
void AddHoldStory(Node& root, Vec3 spot) {
    AddStoryFind(root,
                 {"HoldCompass", StoryEvents::findHoldCompass, StorySteps::findHoldCompass, Model::ShipCompass(Form{}),
                  4, "Ship Compass"},
                 spot, 0);
}

// From the beacon's lighting to the story's end.
std::vector<std::shared_ptr<const ICondition>> WatchingForASail() {
    // Both ids come from the reachHome step, so they follow it if the quests are renumbered. The
    // first rule alone is not enough: that quest can be active before the one it should follow is
    // complete, and then the fire and the ship would show too early.
    auto awaited = std::make_shared<ActiveQuestCondition>();
    awaited->questId = StorySteps::reachHome.questID;
    auto signalled = std::make_shared<CompleteQuestCondition>();
    signalled->questId = StorySteps::reachHome.afterQuestID;
    return {std::move(awaited), std::move(signalled)};
}

// An id from the story's table, which has to be kept in step with it.
constexpr int campQuestID = 1;

// The wreck on the beach still smokes from the storm while the first thing to do is to make a camp.
void AddWreckSmoke(Node& story, const HeightField& ground) {
    const Vec3 spot = OnGround(ground, {Places::start.position.x + 7, Places::start.position.z - 5});
    // Charred timbers of the ship, which stay when the smoke has gone.
    Node& timbers = story.AddChild("Timbers");
    // The smoke below is a sibling of the timbers and not their child, so that it can be hidden
    // without them and is not enlarged by their scale.
    timbers.SetPosition(spot);
    timbers.SetRotation(FromEuler({0, 35, 0}));
    timbers.SetLocalScale(Vec3{1.4f});
    timbers.Add<MeshRenderer>(MeshOf(Model::Flotsam, 1)).tint = Color{0.45f, 0.4f, 0.38f, 1};
    Node& smoke = story.AddInactiveChild("WreckSmoke");
    smoke.SetPosition(spot + Axis::up * 0.3f);
    // The puffs swell from 0.7 to 6 while they thin out, and the sideways acceleration bends the
    // column as if in a wind.
    smoke.Add<ParticleEmitter>(ParticleStyle{.count = 22,
                                             .lifetime = 8,
                                             .area = Vec3{0.8f, 0.2f, 0.8f},
                                             .velocity = {0.3f, 1.8f, 0.15f},
                                             .scatter = 0.25f,
                                             .acceleration = {0.35f, 0, 0.1f},
                                             .startSize = 0.7f,
                                             .endSize = 6,
                                             .startColor = WithAlpha(Palette::darkRock, 0.75f),
                                             .endColor = WithAlpha(Palette::paleRock, 0.08f)});
    auto first = std::make_shared<FirstActiveQuestCondition>();
    first->questId = campQuestID;
    ShowWhile(story, smoke, {std::move(first)});
}

// Once lit, the beacon burns on for as long as the player watches for a sail.
void AddBeaconFire(Node& story, Vec3 spot) {
    // Apart from the beacon that the player lights, which is shown only during its own step and
    // would take the fire away with it.
    Node& fire = story.AddInactiveChild("BeaconFire");
    fire.SetPosition(spot + Axis::up * 0.8f);
    auto& light = fire.Add<Light>();
    // Six parts of orange to four of yellow.
    light.color = glm::mix(Palette::orange, Palette::yellow, 0.4f);
    light.intensity = 1.6f;
    light.range = 16;
    light.flicker = 0.35f;
    fire.Add<ParticleEmitter>(ParticleStyle{.shape = ParticleShape::Spark,
                                            .count = 24,
                                            .lifetime = 0.9f,
                                            .area = Vec3{0.5f},
                                            .velocity = {0, 2.2f, 0},
                                            .scatter = 0.5f,
                                            .startSize = 0.9f,
                                            .endSize = 0.08f,
                                            .startColor = WithAlpha(Palette::yellow, 0.85f),
                                            .endColor = Palette::orange});
    // Its smoke stands high enough to be seen from the ship's deck.
    fire.Add<ParticleEmitter>(ParticleStyle{.count = 14,
                                            .lifetime = 6,
                                            .velocity = {0.3f, 2.4f, 0.1f},
                                            .scatter = 0.3f,
                                            .acceleration = {0.25f, 0, 0},
                                            .startSize = 0.6f,
                                            .endSize = 4,
                                            .startColor = WithAlpha(Palette::darkRock, 0.45f),
                                            .endColor = WithAlpha(Palette::paleRock, 0.1f)});
    ShowWhile(story, fire, WatchingForASail());
}

// A ship under sail off the beach where the player came ashore, there from the beacon's lighting to the end.
void AddRescueShip(Node& story, const HeightField& ground) {
    // The y here is the world's z, and the sea lies towards smaller values. The walk below goes 4
    // at a time until the ground is at least 6 under the sea's level. The bound of 2 ends it where
    // no such depth is found: from 30 it would stop at 2 at the latest.
    Vec2 spot{Places::start.position.x, Places::start.position.z};
    // Straight out to sea, to where it is deep.
    while (spot.y > 2 && ground.HeightAt(spot) > seaLevel - 6) spot.y -= 4;
    Node& ship = story.AddInactiveChild("RescueShip");
    // A further 40 out from the deep spot, with the hull set a little below the water's level.
    ship.SetPosition({spot.x, seaLevel - 0.4f, spot.y - 40});
    // Broadside to the beach, under a fore-and-aft sail.
    ship.SetRotation(FromEuler({0, 10, 0}));
    // The hull is enlarged before the rest is added, so the mast and sail are given in their final
    // size. Scaled afterwards, a mast top at 22 would end up at 99.
    Shape look = Model::Rowboat(0, Form{}).Scale(Vec3{4.5f});
    look += Rod({0, 2, 0}, {0, 22, 0}, 0.35f, 6).Paint(Palette::wood);
    // Moved off the mast's axis, so that the sail does not run through the middle of it.
    look += Slab({{-5, 6}, {5, 6.5f}, {4, 20}, {-4, 19.5f}}, 0.2f).Paint(Palette::canvas).Move({0, 0, 0.6f});
    look += Slab({{-0.4f, 21}, {-0.4f, 23.5f}, {3, 22.2f}}, 0.1f).Paint(Palette::red);
    ship.Add<MeshRenderer>(MakeMesh(look.faces));
    // Under the same rules as the beacon's fire, so the two come and go together.
    ShowWhile(story, ship, WatchingForASail());
}

// The rubble must already stand where it belongs, turned the right way: its position and rotation
// are read once, here and in the functions called, and what is placed from them does not follow it
// later.
void AddStoryWorld(Node& root, Node& rubble, const HeightField& ground) {
    Node& story = root.AddChild("Story");
    AddBlockedPath(story, rubble);
    AddCharge(story, rubble, ground);

    const auto near = [&ground](const Place& place) {
        return OnGround(ground, {place.position.x, place.position.z}, 2);
    };
    using namespace StorySteps;
    // The near end of the rope bridge, where the gorge first shows the tower.
    AddStoryPlace(story, StoryEvents::reachBridge, near(Places::bridge), placeSize, reachBridge);
    AddStoryPin(story, setCharge, rubble.Position() + Axis::up * 3.0f);
    AddStoryPlace(story, StoryEvents::reachShip, near(Places::ship), placeSize, reachShip);
    // The pin alone, on the point that the step before it uses too; no second zone is added for
    // this step.
    AddStoryPin(story, reachWreck, near(Places::ship));
    // Behind the heap, at the foot of the tower: there is no other way in.
    const Vec3 heap = rubble.Position();
    // Measured along the world's axes and not by the heap's facing, unlike the charge: a heap at x
    // 100, z 50 gives 109, 42, however it is turned.
    const Vec3 towerFoot = OnGround(ground, {heap.x + 9, heap.z - 8}, 2);
    // Smaller than the other places, so that standing at the heap does not count as arriving: the
    // box begins 5 beyond the heap's centre in x and 4 in z.
    AddStoryPlace(story, StoryEvents::reachTower, towerFoot, {8, 8, 8}, reachTower);
    AddStoryPin(story, climbToBeacon, towerFoot);
    // 1.5 from the tower's foot in both x and z, so it lies within the box of the place just
    // added.
    const Vec3 beacon = OnGround(ground, {heap.x + 10.5f, heap.z - 6.5f});
    AddStoryFind(story, {"Beacon", StoryEvents::lightBeacon, lightBeacon, Model::Torch(Form{}), 2.5f}, beacon, 200);
    // Given the same spot as the beacon, so that the flames rise from the thing the player has
    // lit.
    AddBeaconFire(story, beacon);
    AddRescueShip(story, ground);
    AddWreckSmoke(story, ground);

    AddStoryWorldAbout(story, ground);
}

} // namespace Tolvan
