/*
 * Hands the same root and ground to the shoals, then the breakables, then the chests.
 */
#include "content/world/finds.h"

#include "content/world/breakables.h"
#include "content/world/chests.h"
#include "content/world/fish.h"

namespace Tolvan {

void AddFinds(Node& root, const HeightField& ground) {
    AddShoals(root, ground);
    AddBreakables(root, ground);
    AddChests(root, ground);
}

} // namespace Tolvan
