#include "content/scenes/dungeon_doors.h"

#include "content/dungeons/hold_plan.h"
#include "content/dungeons/mine_plan.h"
#include "content/dungeons/temple_plan.h"
#include "content/island/places.h"
#include "content/scenes/scene_indices.h"
#include "content/scenes/zones.h"
#include "engine/physics/collider.h"
#include "game/framework/layers.h"
#include "game/player/aim/interaction_object.h"
#include "game/world/scenes/scene_passages.h"

#include <algorithm>

namespace Tolvan {
namespace {

// Where a point of a prop, in its own measures, is on the island.
Vec3 OnProp(Vec2 place, float height, float heading, Vec3 local) {
    return Transform{{place.x, height, place.y}, FromEuler({0, heading, 0})}.ToOuter(local);
}

// Each door faces the way that its prop's front does, as the props are placed.
constexpr float mineHeading = 180;
constexpr float templeHeading = 180;
constexpr float sternHeading = 212;

} // namespace

std::vector<DungeonDoor> DungeonDoors() {
    return {
        {SceneIndex::Mine,
         OnProp({423.5f, 592}, 36.1f, mineHeading, {0, -0.3f, 0.15f}),
         mineHeading,
         {4, 4.8f},
         MinePlan::islandExitID,
         MinePlan::arrivalID},
        {SceneIndex::TempleDepths,
         OnProp({426.4f, 803}, 18.95f, templeHeading, {0, 3.6f, -13.75f}),
         templeHeading,
         {4.4f, 5},
         TemplePlan::islandExitID,
         TemplePlan::arrivalID},
        // The stern lies on its side a little, which puts its door's foot a hand below its own.
        {SceneIndex::Hold,
         OnProp({855, 322}, 11, sternHeading, {-0.1f, -0.1f, -1.25f}),
         sternHeading,
         {2.2f, 3},
         HoldPlan::islandExitID,
         HoldPlan::arrivalID},
    };
}

void AddDungeonDoors(Node& root, const HeightField& ground) {
    Node& doors = root.AddChild("DungeonDoors");
    std::vector<Ref<SceneExit>> exits;
    for (const DungeonDoor& door : DungeonDoors()) {
        const Quat facing = FromEuler({0, door.heading, 0});
        const Vec3 out = facing * Axis::forward;
        Node& node = doors.AddChild(std::string(door.islandExitID));
        node.layer = Layer::Zone;
        node.SetPosition(door.foot);
        node.SetRotation(facing);
        node.Add<DungeonEntrance>().dungeonSceneIndex = door.sceneIndex;
        node.Add<InteractionObject>().interactionObjectID = InteractionObjectID::DungeonEntrance;
        // What the aim finds: the dark of the doorway.
        auto& box = node.Add<BoxCollider>();
        box.size = {door.size.x, door.size.y, 0.4f};
        box.center = {0, door.size.y / 2, 0.2f};
        box.isTrigger = true;

        auto& entrance = node.Add<SceneEntrance>();
        entrance.entranceToSceneIndex = door.sceneIndex;
        entrance.transitToExitID = door.dungeonArrivalID;
        // A step from the door, so that the cursor is seen before the player is taken down; deep enough for feet on
        // the sand below a wreck's sill.
        entrance.detectPlayerZone = AddZone(node, "Way", {0, 0.75f, 0.9f}, {door.size.x - 0.6f, 4.5f, 1.2f});

        // Out of the way down, facing the daylight.
        Vec3 outside = door.foot + out * 4.5f;
        // On the sand, the sea or the temple's terrace, whichever is highest.
        outside.y = std::max({ground.HeightAt({outside.x, outside.z}), seaLevel, door.foot.y}) + 0.3f;
        auto& exit = node.AddChild("Exit").Add<SceneExit>();
        exit.exitID = door.islandExitID;
        exit.exitPoint = exit.GetNode();
        exit.GetNode().SetPosition(outside);
        exit.GetNode().SetRotation(facing);
        exits.emplace_back(exit);
    }
    doors.Add<SceneExitRecorder>().allSceneExits = exits;
}

} // namespace Tolvan
