#include "content/dungeons/dungeon_parts.h"
#include "content/dungeons/dungeon_sounds.h"
#include "content/dungeons/dungeons.h"
#include "content/dungeons/temple_plan.h"
#include "content/quests/story_world.h"

namespace Tolvan {
namespace {

using enum PropKind;
using enum TargetID;
using namespace TemplePlan;

void Dress(DungeonBuilder& temple) {
    // The antechamber, under the gate.
    for (const float x : {0.4f, 2.6f}) {
        temple.Place(Brazier, {x, 0.6f});
        temple.Place(Brazier, {x, 2.5f});
    }
    temple.Place(StoneHead, {1.5f, 2.7f}, 180, 0, 0.45f);
    temple.Place(Rubble, {0.4f, 1.5f}, 80, 0, 0.35f);

    // The hall of pillars.
    for (const float x : {-0.3f, 3.3f})
        for (const float z : {4.7f, 7.3f}) temple.Place(Column, {x, z}, 0, 0, 0.55f);
    temple.Place(FallenColumn, {3, 5.8f}, 75, 0, 0.45f);
    temple.Place(Bones, {2.4f, 4.6f}, 30, 1);
    temple.Place(Bones, {0.1f, 7.5f}, 200, 2);
    temple.Place(Brazier, {1, 7.7f});
    temple.Place(Brazier, {2, 7.7f});

    // The shrine of the mages, and the vault behind it.
    temple.Place(Guardian, {10.2f, 13.3f}, 200, 0, 0.35f);
    temple.Place(Brazier, {7.4f, 9.4f});
    temple.Place(Brazier, {10.6f, 9.4f});
    temple.Place(Brazier, {7.4f, 13.5f});
    temple.Place(Brazier, {10.6f, 13.5f});
    temple.Place(GlowGrowth, {10.5f, 11.5f}, 0, 1);
    temple.Place(Brazier, {7.4f, 18.5f});
    temple.Place(Brazier, {9.6f, 18.5f});
    temple.Place(Bones, {7.6f, 16.5f}, 90, 0);
}

} // namespace

Routine BuildTempleDepths(SceneLoad& load, const Island& island) {
    co_await Until([&island] { return island.IsPrepared(); });
    DungeonBuilder temple(load.Root(), island, origin,
                          {PropKind::TempleWall, PropKind::TempleFloor, PropKind::TempleCeiling});
    for (const CellArea area :
         {antechamber, toPillars, pillarHall, toGallery, gallery, toShrine, shrine, toVault, vault, wayUp})
        temple.Open(area);
    AddWayOut(temple, {.arrivalID = std::string(arrivalID),
                       .arrival = arrival,
                       .arrivalHeading = 0,
                       .passage = {wayUp.x, wayUp.z},
                       .islandExitID = std::string(islandExitID)});
    AddAmbience(temple, DungeonSounds::Drips(), 0.3f);

    // The first gong wakes the hall's slab, which then stays up; the shrine's holds the vault's up only for as long
    // as it rings, which is long enough to run through, and the ring of stones in the vault is the way back.
    const auto gongThatFades = [&temple](const std::string& key, Vec2 cells, float heading) -> PuzzleSwitch& {
        PuzzleSwitch& struck = AddGong(temple, key, cells, heading);
        auto& fading = temple.Root().AddChild(key + "Fades").Add<PuzzleSwitchTimeReseter>();
        fading.puzzleSwitch = struck;
        fading.resetTime = 8;
        return struck;
    };
    AddGate(temple, "TempleHallGate", {1.5f, 8}, 0, 1, {gongThatFades("TempleGong", gong, 90)}, {true}, true);
    AddGate(temple, "TempleVaultGate", {8.5f, 14}, 0, 1, {gongThatFades("TempleShrineGong", shrineGong, 90)}, {true});

    // The gallery's braziers burn only while someone walks in it.
    std::vector<Ref<Node>> flames;
    for (const float x : {-1.5f, 1.0f, 3.5f})
        for (const float z : {10.4f, 12.6f})
            for (Node* part : temple.Place(Brazier, {x, z}).Children())
                if (part->name == "Flame") flames.emplace_back(*part);
    AddRoomLights(temple, gallery, flames);
    AddItemGate(temple, "TempleShrineGate", {5, 11.5f}, 90, 1, shrineGatePrice, "Key_Temple_Gate_Crystals");

    AddEnemies(temple, "TempleEnemies",
               {{SkeletonWarrior, {0.5f, 5.5f}},
                {SkeletonWarrior, {3, 6.5f}},
                {SkeletonArcher, {-1, 11.5f}},
                {SkeletonArcher, {4, 11}},
                {SkeletonMage, {8.5f, 11}},
                {SkeletonMage, {10, 12.5f}},
                {SkeletonWarrior, {9, 10}}});
    // Left in the middle of the hall of pillars, where the castaway had to give up.
    AddTempleDepthsStory(temple.Root(), temple.At({1.5f, 6.6f}));
    AddTreasure(temple, "TempleTreasure", treasure, 180, 1, "Temple Treasure", "Key_Loot_Temple_Treasure");
    AddTeleport(temple, portal, {1.5f, 1.5f}, 180);
    co_await load.Built(0.5f);

    Dress(temple);
    temple.Build();
}

} // namespace Tolvan
