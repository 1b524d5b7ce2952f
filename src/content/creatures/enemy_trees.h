// How each temper of enemy thinks: the behaviour tree that a template grows for its kind.
#pragma once

#include "content/creatures/creature_models.h"
#include "content/tables/creatures.h"
#include "kits/behaviour/behaviour_tree.h"

namespace Tolvan {

// Adds the variables that the enemy's components share with the tree, then the tree of its temper. Every tree lies
// still when it is stunned, lies dead for `bodySeconds` and then asks to go, hunts or flees by its temper, gives up on
// a foe that it cannot reach or that leads it far from home, and wanders about its home when nothing else calls.
void GrowEnemyTree(BehaviourTree& tree, const CreatureNumbers& numbers, const CreatureGait& gait, float bodySeconds);

} // namespace Tolvan
