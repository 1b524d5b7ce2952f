/*
 * Photographs the dungeon doors from outside, then goes through each dungeon for its rooms, its
 * puzzle and its gate. Dungeons() holds the viewpoints and keys as data, StandIn turns a viewpoint
 * into a position in the world, and FindKeyed finds the switches and gates to work. The order
 * matters: the doors are taken before the first transition leaves the scene the stage began in,
 * and each puzzle and gate is pictured before it is changed. The views stay off except for the
 * gate's cursor.
 */
#include "content/dungeons/hold_plan.h"
#include "content/dungeons/mine_plan.h"
#include "content/dungeons/temple_plan.h"
#include "content/scenes/dungeon_doors.h"
#include "content/scenes/scene_indices.h"
#include "game/framework/models_holder.h"
#include "game/framework/views/views_system.h"
#include "game/world/puzzles/item_gates.h"
#include "game/world/puzzles/puzzle_switches.h"
#include "game/world/scenes/scene_transition_model.h"
#include "tour/tour.h"

#include <fmt/format.h>

namespace Tolvan {
namespace {

// A room as it is seen from where the player comes in, in cells of its dungeon's plan.
struct RoomView {
    // The cells run along x and z from the dungeon's origin, and fractions are allowed. A negative
    // pitch looks up, so the default tilts the view slightly upwards.
    std::string_view name;
    Vec2 cells;
    float heading;
    float pitch = -8;
};

// All that the tour needs to know of one dungeon. Another dungeon takes only another entry in
// Dungeons(), as the loop in TourDungeons has nothing of its own for any of them.
struct DungeonTour {
    std::string_view name;
    int sceneIndex;
    std::string_view arrivalID;
    Vec3 origin;
    std::vector<RoomView> rooms;
    // Seen before and after they are solved.
    RoomView puzzle;
    // Keys of the switches that solve the puzzle, thrown in this order with no time run between
    // them.
    std::vector<std::string_view> switches;
    std::string_view itemGate;
    RoomView gate;
    // Near enough for the cursor of the gate to show.
    RoomView atGate;
};

std::vector<DungeonTour> Dungeons() {
    return {
        {.name = "mine",
         .sceneIndex = SceneIndex::Mine,
         .arrivalID = MinePlan::arrivalID,
         .origin = MinePlan::origin,
         .rooms = {{"entry-hall", {1.5f, 0.4f}, 0},
                   {"gallery", {0.2f, 5.3f}, 40},
                   {"cavern", {2.6f, 13.6f}, 225},
                   {"deep-hall", {5.4f, 10.4f}, 30},
                   {"vault", {6.5f, 17.1f}, 350},
                   {"way-out", {1.5f, 2.6f}, 180, -2}},
         .puzzle = {"levers", {1.5f, 5.6f}, 20, -6},
         .switches = {"MineLeverA", "MineLeverB", "MineLeverC"},
         .itemGate = "MineShaftGate",
         .gate = {"shaft-gate", {0.6f, 12.6f}, 90, -4},
         .atGate = {"shaft-gate-cursor", {2.4f, 12.5f}, 90, 5}},
        {.name = "temple",
         .sceneIndex = SceneIndex::TempleDepths,
         .arrivalID = TemplePlan::arrivalID,
         .origin = TemplePlan::origin,
         .rooms = {{"antechamber", {1.5f, 0.3f}, 0},
                   {"pillar-hall", {2.8f, 4.3f}, 320},
                   {"gallery", {4.6f, 10.4f}, 290},
                   {"shrine", {8.6f, 9.3f}, 10},
                   {"vault", {8.5f, 16.2f}, 340},
                   {"way-out", {1.5f, 2.6f}, 180, -2}},
         .puzzle = {"gong", {1.5f, 4.6f}, 330, -5},
         .switches = {"TempleGong"},
         .itemGate = "TempleShrineGate",
         .gate = {"shrine-gate", {2.4f, 11.5f}, 90, -4},
         .atGate = {"shrine-gate-cursor", {4.4f, 11.5f}, 90, 5}},
        {.name = "hold",
         .sceneIndex = SceneIndex::Hold,
         .arrivalID = HoldPlan::arrivalID,
         .origin = HoldPlan::origin,
         .rooms = {{"lower-deck", {1.5f, 0.3f}, 0},
                   {"cargo-hold", {-0.7f, 4.3f}, 40},
                   {"bilge", {3.6f, 10.4f}, 300},
                   {"captains-store", {6.3f, 9.3f}, 40},
                   {"vault", {7.5f, 16.2f}, 340},
                   {"way-out", {1.5f, 2.6f}, 180, -2}},
         .puzzle = {"levers", {1.5f, 5.4f}, 25, -6},
         .switches = {"HoldLeverA", "HoldLeverC"},
         .itemGate = "HoldStoreGate",
         .gate = {"store-gate", {1.6f, 11.5f}, 90, -4},
         .atGate = {"store-gate-cursor", {3.4f, 11.5f}, 90, 5}},
    };
}

// Gives the first match in the whole scene tree, or null if no key fits, so callers must check. It
// sees only what is in the tree at the time, so the dungeon has to be entered first.
template <class T>
T* FindKeyed(std::string_view key) {
    for (const Ref<T>& found : SceneTree::Instance().Top().FindAllBelow<T>())
        if (found->Key() == key) return found.Get();
    return nullptr;
}

// Cells {1.5, 0.4} become one and a half cell widths along x and 0.4 of one along z from the
// origin, at the origin's height. The short run lets the view settle, so a picture can follow at
// once.
void StandIn(const DungeonTour& dungeon, const RoomView& view) {
    Stage::StandAt(dungeon.origin + Vec3{view.cells.x, 0, view.cells.y} * Model::dungeonCell, view.heading, view.pitch);
    Stage::Run(0.3);
}

} // namespace

void TourDungeons(const Tour& tour) {
    Stage stage;
    Stage::RunUntilControl();
    Views().GetNode().SetActive(false);
    Stage::SetTimeOfDay(0.45f);
    for (const DungeonDoor& door : DungeonDoors()) {
        // The way the door faces. The viewer stands 9 out along it and turns by 180 to look back
        // at the door.
        const Vec3 out = FromEuler({0, door.heading, 0}) * Axis::forward;
        Stage::StandAt(door.foot + out * 9.0f, door.heading + 180, -4);
        Stage::Run(0.3);
        tour.Shoot(stage, fmt::format("dungeon-door-{}", door.islandExitID));
    }

    for (const DungeonTour& dungeon : Dungeons()) {
        Models().sceneTransitionModel->TransitScene(dungeon.sceneIndex, dungeon.arrivalID);
        // Without this wait the first room would be taken while the transition is still under way.
        Stage::RunUntilControl();
        for (const RoomView& room : dungeon.rooms) {
            StandIn(dungeon, room);
            tour.Shoot(stage, fmt::format("dungeon-{}-{}", dungeon.name, room.name));
        }

        StandIn(dungeon, dungeon.puzzle);
        tour.Shoot(stage, fmt::format("dungeon-{}-{}-unsolved", dungeon.name, dungeon.puzzle.name));
        // A key that isn't found is passed over, and the tour goes on with the rest.
        for (const std::string_view key : dungeon.switches)
            if (auto* lever = FindKeyed<PuzzleSwitch>(key)) lever->Switch();
        // Time for what the switches set off to play out before the solved picture.
        Stage::Run(2);
        tour.Shoot(stage, fmt::format("dungeon-{}-{}-solved", dungeon.name, dungeon.puzzle.name));

        StandIn(dungeon, dungeon.gate);
        tour.Shoot(stage, fmt::format("dungeon-{}-{}-closed", dungeon.name, dungeon.gate.name));
        // The cursor belongs to the views, so they must be on before StandIn runs the stage, and
        // off again for the pictures that follow.
        Views().GetNode().SetActive(true);
        StandIn(dungeon, dungeon.atGate);
        tour.Shoot(stage, fmt::format("dungeon-{}-{}", dungeon.name, dungeon.atGate.name));
        Views().GetNode().SetActive(false);
        // Opened directly, so the player needs none of the items that the gate asks for.
        if (auto* gate = FindKeyed<ActivateByItems>(dungeon.itemGate)) gate->SetActivated(true);
        Stage::Run(2);
        // The viewer hasn't moved since the cursor's picture, so the open gate is seen from close
        // by.
        tour.Shoot(stage, fmt::format("dungeon-{}-{}-open", dungeon.name, dungeon.gate.name));
    }
}

} // namespace Tolvan
