// Every container that the loot window opens: the crates washed up on the start beach, and the chests of the island
// that fill again a while after they were opened.
#pragma once

#include "engine/core/height_field.h"
#include "engine/core/node.h"
#include "game/world/loot/random_loot_settings.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Tolvan {

struct LootContainer {
    // Of its contents in the saved game: never change one.
    std::string saverKey;
    // Its name in the loot window, in "Other Table".
    std::string nameKey;
    Vec3 position{0};
    float heading = 0;
    // A chest's look, or none where the container is a prop that stands there already.
    std::optional<int> look;
    bool blockDrop = false;
    // What is in it at first.
    std::vector<std::pair<std::string, int>> contents;
    // What it is filled with each time that it is opened after its delay; none for a container that never refills.
    const RandomLootSettings* refill = nullptr;
    float refillDelay = 600;
};

Node& BuildLootContainer(Node& parent, const LootContainer& container);

// A container without a look of its own stands in a prop of the island: once the props are built, it is outlined as
// that prop and stands where it does.
void OutlineStandingContainers(const Node& props);

// The island's chests, under savers by square.
void AddChests(Node& root, const HeightField& ground);

} // namespace Tolvan
