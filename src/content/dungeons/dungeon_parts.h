// What a dungeon holds besides its rooms: the way in and out, its creatures, its treasure, and the parts of its
// puzzles. Each saved part is given a key of its own and left to the dungeon's reset.
#pragma once

#include "content/dungeons/dungeon_builder.h"
#include "game/world/puzzles/item_gates.h"
#include "game/world/puzzles/puzzle_switches.h"
#include "game/world/targets/target_ids.h"

namespace Tolvan {

// Where the player arrives from the island, and the passage back up to it.
struct WayOut {
    std::string arrivalID;
    Vec2 arrival;
    float arrivalHeading;
    // A one-cell passage, closed at its far end, that leads back up.
    Vec2 passage;
    std::string islandExitID;
};
void AddWayOut(DungeonBuilder& dungeon, const WayOut& way);

// A ring of stones that carries the player back to a spot near the way out.
void AddTeleport(DungeonBuilder& dungeon, Vec2 ring, Vec2 arrival, float arrivalHeading);

struct EnemyPost {
    TargetID kind;
    Vec2 cells;
    float patrolRadius = 5;
};
// They come back only when the dungeon is fresh again.
void AddEnemies(DungeonBuilder& dungeon, const std::string& key, const std::vector<EnemyPost>& posts);

// Filled from its loot table when it is first opened in a fresh dungeon.
void AddTreasure(DungeonBuilder& dungeon, const std::string& key, Vec2 cells, float heading, int look,
                 std::string_view table, std::string nameKey);

// Its handle leans back when off and forward when on.
PuzzleSwitch& AddLever(DungeonBuilder& dungeon, const std::string& key, Vec2 cells, float heading,
                       bool useOnce = false);
// Struck with anything, it swings and rings.
PuzzleSwitch& AddGong(DungeonBuilder& dungeon, const std::string& key, Vec2 cells, float heading);

// Closes the passage at an edge between two cells, and rises into the roof while its switches stand as it asks.
PuzzleMovingMechanism& AddGate(DungeonBuilder& dungeon, const std::string& key, Vec2 edge, float heading, int look,
                               std::vector<Ref<PuzzleSwitch>> switches, std::vector<bool> values, bool useOnce = false);

// Closes the passage at an edge until the player hands over the items.
ActivateByItems& AddItemGate(DungeonBuilder& dungeon, const std::string& key, Vec2 edge, float heading, int look,
                             const std::vector<std::pair<std::string, int>>& items, std::string message);

// Things that glow and torches that burn in a room only while the player is in it, and darkness otherwise.
void AddRoomLights(DungeonBuilder& dungeon, CellArea room, std::vector<Ref<Node>> lights);

// Sounds all about the player: drips, creaks, the sea on the hull.
void AddAmbience(DungeonBuilder& dungeon, AudioClip loop, float volume);

} // namespace Tolvan
