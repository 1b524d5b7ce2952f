#include "content/dungeons/dungeon_parts.h"
#include "content/dungeons/dungeon_sounds.h"
#include "content/dungeons/dungeons.h"
#include "content/dungeons/mine_plan.h"
#include "content/quests/story_world.h"

#include <fmt/format.h>

namespace Tolvan {
namespace {

using enum PropKind;
using enum TargetID;
using namespace MinePlan;

void Dress(DungeonBuilder& mine) {
    // The entry hall, where the rails from the mouth end.
    mine.Place(Rails, {1.5f, 0.2f}, 0, 0, 0.7f);
    mine.Place(MineCart, {0.5f, 1.1f}, 10);
    mine.Place(Crate, {0.4f, 2.5f}, 30);
    mine.Place(Crate, {0.6f, 2.0f}, 75, 1, 0.8f);
    mine.Place(Timbers, {2.4f, 2.4f}, 200, 0, 0.8f);
    for (const Vec2 torch : {Vec2{0.15f, 1.5f}, Vec2{2.85f, 1.5f}, Vec2{1.15f, 4}, Vec2{0.85f, 7.85f}})
        mine.Place(Torch, torch);
    for (const float z : {3.5f, 4.5f, 8.5f, 9.5f}) mine.Place(MineSupport, {1.5f, z});

    // The gallery of the levers.
    mine.Place(MineSupport, {0.5f, 6.5f}, 90);
    mine.Place(MineSupport, {2.5f, 6.5f}, 90);
    mine.Place(Bones, {-0.6f, 5.6f}, 40, 1);
    mine.Place(Crate, {3.4f, 5.4f}, 15, 2);
    mine.Place(Torch, {-0.85f, 6.5f});
    mine.Place(Torch, {3.85f, 6.5f});

    // The cavern of crystals, which light it.
    for (const auto& [spot, variant] : std::vector<std::pair<Vec2, int>>{{{-1.4f, 10.6f}, 1},
                                                                         {{-1.6f, 13.4f}, 0},
                                                                         {{0.4f, 13.6f}, 1},
                                                                         {{2.6f, 10.5f}, 0},
                                                                         {{-0.2f, 11.9f}, 2},
                                                                         {{2.4f, 13.3f}, 1}})
        mine.Place(GlowGrowth, spot, 60.0f * static_cast<float>(variant), variant);
    mine.Place(Boulder, {1.6f, 12.2f}, 20, 1, 0.7f);
    mine.Place(Bones, {0.9f, 10.8f}, 200, 2);

    // The deep hall, with what the miners left.
    mine.Place(Rails, {6.2f, 10.3f}, 0, 0, 0.9f);
    mine.Place(MineCart, {6.3f, 12.8f}, 190, 1);
    mine.Place(MineCart, {8.2f, 14.1f}, 80);
    mine.Place(Crate, {8.5f, 10.6f}, 5, 1);
    mine.Place(Crate, {8.4f, 11.3f}, 40, 0, 0.7f);
    mine.Place(Timbers, {5.6f, 14.3f}, 100, 0, 0.8f);
    for (const Vec2 torch : {Vec2{5.15f, 11.5f}, Vec2{8.85f, 12.5f}, Vec2{5.15f, 14}, Vec2{6.15f, 16.5f}})
        mine.Place(Torch, torch);
    mine.Place(Bones, {7.4f, 11.2f}, 120, 0);

    // The vault.
    mine.Place(Torch, {5.2f, 19.5f});
    mine.Place(Torch, {7.8f, 19.5f});
    mine.Place(Bones, {5.6f, 17.5f}, 0, 1);
    mine.Place(GlowGrowth, {7.7f, 19.6f}, 0, 1);
}

} // namespace

Routine BuildMine(SceneLoad& load, const Island& island) {
    co_await Until([&island] { return island.IsPrepared(); });
    DungeonBuilder mine(load.Root(), island, origin, {PropKind::CaveWall, PropKind::CaveFloor, PropKind::CaveCeiling});
    for (const CellArea area :
         {entryHall, toGallery, gallery, toCavern, cavern, toDeepHall, deepHall, toVault, vault, wayUp})
        mine.Open(area);
    AddWayOut(mine, {.arrivalID = std::string(arrivalID),
                     .arrival = arrival,
                     .arrivalHeading = 0,
                     .passage = {wayUp.x, wayUp.z},
                     .islandExitID = std::string(islandExitID)});
    AddAmbience(mine, DungeonSounds::Drips(), 0.5f);

    // Thrown from west to east, as the skulls beside them count; out of order, they all fall back.
    std::vector<Ref<PuzzleSwitch>> levers;
    for (int index = 0; index < 3; ++index) {
        const float x = 2.5f + 0.6f * static_cast<float>(index);
        levers.emplace_back(AddLever(mine, fmt::format("MineLever{}", "ABC"[index]), {x, 7.7f}, 180));
        for (int skull = 0; skull <= index; ++skull)
            mine.Place(Bones, {x - 0.2f + 0.1f * static_cast<float>(skull), 7.8f}, 180, 1, 0.5f);
    }
    mine.Root().AddChild("LeverOrder").Add<PuzzleSwitchesSequenceReseter>().switches = levers;
    AddGate(mine, "MineGalleryGate", {1.5f, 8}, 0, 0, levers, {true, true, true});

    AddItemGate(mine, "MineShaftGate", {3, 12.5f}, 90, 2, shaftGatePrice, "Key_Mine_Gate_Torches");

    AddEnemies(mine, "MineEnemies",
               {{SkeletonMiner, {0, 6}},
                {SkeletonMiner, {3, 6.5f}},
                {Crawler, {-1, 12}},
                {Crawler, {1.5f, 13}},
                {CrawlerSpitter, {2.5f, 11}},
                {SkeletonMiner, {7, 12}},
                {SkeletonMiner, {6.5f, 14}},
                {CrawlerSpitter, {8, 11.5f}}});
    // Dropped in the gallery by the castaway who came down here before.
    AddMineStory(mine.Root(), mine.At({-0.3f, 7.4f}));
    AddTreasure(mine, "MineTreasure", treasure, 180, 0, "Mine Treasure", "Key_Loot_Mine_Treasure");
    AddTeleport(mine, portal, {1.5f, 1.5f}, 180);
    co_await load.Built(0.5f);

    Dress(mine);
    mine.Build();
}

} // namespace Tolvan
