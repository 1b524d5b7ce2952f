// Harm done to a saved game, as a bad disk, an old or a foreign game, or a meddling player might do it: records cut
// short, values of the wrong type or far out of range, lists emptied or filled with copies, records swapped between
// savers. Each piece of harm is told in words, so that a failure says what the game could not live with.
#pragma once

#include <random>
#include <set>
#include <string>

namespace Tolvan {

struct DamagedSlot {
    std::string text;
    std::string harm;
};

// The slot's text is {"version": 1, "records": {"key": "record as text", ...}}, or any text at all. Only the records
// whose keys are among those chosen are harmed, unless none are chosen.
DamagedSlot Damage(const std::string& slot, std::mt19937_64& random, const std::set<std::string>& chosen = {});

} // namespace Tolvan
