// The names by which an enemy's body and its authored tree share values.
#pragma once

#include <string_view>

namespace Tolvan::EnemyTree {

// The current foe's node.
inline constexpr std::string_view targetObject = "TargetObject";
inline constexpr std::string_view attackRange = "AttackRange";
// Already scaled by the multipliers of swimming and frost.
inline constexpr std::string_view runSpeed = "RunSpeed";
// Written at each spawn.
inline constexpr std::string_view patrolRadius = "PatrolRadius";
// True while the enemy is stunned, for the tree to hold it still.
inline constexpr std::string_view stuned = "Stuned";

} // namespace Tolvan::EnemyTree
