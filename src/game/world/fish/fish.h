// A fish in its box of water, which the spear catches: it gives experience and its loot, and its spawner brings
// another.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "game/world/loot/random_loot_settings.h"

#include <string>

namespace Tolvan {

class Fish : public Component, public Cloneable {
public:
    // The pool's name for the caught fish that the spear shows.
    std::string catchedObjectKey;
    RandomLootSettings randomLootSettings;
    int catchExperience = 20;

    const std::string& CatchedObjectKey() const { return catchedObjectKey; }
    const RandomLootSettings& LootSettings() const { return randomLootSettings; }

    // Caught: the experience, then OnFishDeath.
    void FishDeath();

    Event<> OnFishDeath;
};

} // namespace Tolvan
