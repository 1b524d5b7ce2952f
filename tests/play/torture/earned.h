// What the player has earned, as its savers record it: level, coins, the bag and what is worn, talents, recipes, the
// story and the tutorial, purchases. A later record may hold more, since a start can pay for what was done before it,
// but never less.
#pragma once

#include <map>
#include <string>

namespace Tolvan {

// Records by their savers' keys.
using Earned = std::map<std::string, std::string>;

// From the live savers of the running game.
Earned EarnedNow();
// From a slot's text; none from text that is no slot.
Earned EarnedIn(const std::string& slot);

// What the later one lacks that the earlier one had, in words; empty when it lacks nothing.
std::string WhatWasLost(const Earned& before, const Earned& after);

} // namespace Tolvan
