#include "content/dungeons/dungeon_parts.h"
#include "content/dungeons/dungeon_sounds.h"
#include "content/dungeons/dungeons.h"
#include "content/dungeons/hold_plan.h"
#include "content/quests/story_world.h"

namespace Tolvan {
namespace {

using enum PropKind;
using enum TargetID;
using namespace HoldPlan;

void Dress(DungeonBuilder& hold) {
    // The lower deck, below the door.
    hold.Place(LampPost, {0.3f, 1.5f}, 90, 0, 0.7f);
    hold.Place(LampPost, {2.7f, 1.5f}, 270, 0, 0.7f);
    hold.Place(Crate, {0.4f, 2.6f}, 20);
    hold.Place(Crate, {0.5f, 2.2f}, 65, 1, 0.8f);
    hold.Place(Crate, {2.6f, 2.6f}, 5, 2);
    hold.Place(Flotsam, {2.2f, 0.5f}, 140, 1, 0.7f);

    // The cargo hold, stacked high.
    for (const Vec2 crate : {Vec2{-0.6f, 4.4f}, Vec2{-0.6f, 4.9f}, Vec2{3.6f, 7.5f}, Vec2{3.5f, 4.5f}})
        hold.Place(Crate, crate, 90.0f * crate.x, static_cast<int>(crate.y) % 3);
    hold.Place(Anchor, {-0.3f, 7.2f}, 100, 0, 0.5f);
    hold.Place(LampPost, {1, 7.7f}, 180, 0, 0.7f);
    hold.Place(LampPost, {2, 7.7f}, 180, 0, 0.7f);
    hold.Place(Torch, {-0.85f, 6});
    hold.Place(Torch, {3.85f, 6});

    // The bilge, where the sea comes in and things glow in it.
    for (const Vec2 weed : {Vec2{-1.6f, 10.5f}, Vec2{0.3f, 12.6f}, Vec2{2.6f, 10.4f}, Vec2{3.5f, 12.5f}})
        hold.Place(GlowGrowth, weed, 45 * weed.x, 2);
    hold.Place(WhaleBones, {-1, 12.2f}, 30, 0, 0.25f);
    hold.Place(Driftwood, {1.2f, 10.6f}, 70, 0, 0.8f);
    hold.Place(Torch, {-1.85f, 11.5f});

    // The captain's store, and the strongroom behind it.
    hold.Place(Crate, {9.5f, 9.5f}, 15, 2);
    hold.Place(Crate, {9.4f, 13.5f}, 70, 0);
    hold.Place(TornSail, {6.4f, 13.4f}, 45, 0, 0.5f);
    hold.Place(Torch, {6.15f, 10});
    hold.Place(Torch, {9.85f, 12});
    hold.Place(LampPost, {6.4f, 18.6f}, 90, 0, 0.7f);
    hold.Place(LampPost, {8.6f, 18.6f}, 270, 0, 0.7f);
}

} // namespace

Routine BuildHold(SceneLoad& load, const Island& island) {
    co_await Until([&island] { return island.IsPrepared(); });
    DungeonBuilder hold(load.Root(), island, origin, {PropKind::HullWall, PropKind::DeckFloor, PropKind::HullCeiling});
    for (const CellArea area :
         {lowerDeck, toCargo, cargoHold, toBilge, bilge, toStore, captainsStore, toVault, vault, wayUp})
        hold.Open(area);
    AddWayOut(hold, {.arrivalID = std::string(arrivalID),
                     .arrival = arrival,
                     .arrivalHeading = 0,
                     .passage = {wayUp.x, wayUp.z},
                     .islandExitID = std::string(islandExitID)});
    AddAmbience(hold, DungeonSounds::Drips(), 0.4f);

    // The barricade is winched up once, when the first and last levers are thrown and the middle one is not; the last
    // lever is rusted, and goes only one way.
    std::vector<Ref<PuzzleSwitch>> levers{AddLever(hold, "HoldLeverA", {2.5f, 7.7f}, 180),
                                          AddLever(hold, "HoldLeverB", {3.1f, 7.7f}, 180),
                                          AddLever(hold, "HoldLeverC", {3.7f, 7.7f}, 180, true)};
    AddGate(hold, "HoldCargoGate", {1.5f, 8}, 0, 2, levers, {true, false, true}, true);
    AddItemGate(hold, "HoldStoreGate", {4, 11.5f}, 90, 2, storeGatePrice, "Key_Hold_Gate_Rope");

    AddEnemies(hold, "HoldEnemies",
               {{Crab, {0.5f, 5.5f}},
                {Crab, {2.5f, 6.5f}},
                {Crab, {-0.5f, 6.8f}},
                {CrabGiant, {0, 11.5f}},
                {CrabGiant, {2.5f, 11.8f}},
                {Crab, {7.5f, 11}},
                {CrabGiant, {8.5f, 12.5f}}});
    // Among the cargo, where the castaway hid it for whoever came next.
    AddHoldStory(hold.Root(), hold.At({1.0f, 5.6f}));
    AddTreasure(hold, "HoldTreasure", treasure, 180, 0, "Hold Treasure", "Key_Loot_Hold_Treasure");
    AddTeleport(hold, portal, {1.5f, 1.5f}, 180);
    co_await load.Built(0.5f);

    Dress(hold);
    hold.Build();
}

} // namespace Tolvan
