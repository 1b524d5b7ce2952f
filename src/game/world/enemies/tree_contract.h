// What an enemy's behaviour tree and the components around it agree on: the names and types of the variables that
// they share, and of the events that go in and out of the tree. Objects travel as Refs, so that a task can keep what
// it heard in a variable of the same type.
#pragma once

#include "engine/core/named_events.h"
#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "game/world/targets/target.h"

#include <string_view>

namespace Tolvan::EnemyTree {

// The current foe's node, or none.
inline constexpr std::string_view TargetObject = "TargetObject";
using TargetObjectType = Ref<Node>;
// Metres within which a strike lands.
inline constexpr std::string_view AttackRange = "AttackRange";
// Metres per second, already scaled by whatever slows or speeds the enemy.
inline constexpr std::string_view RunSpeed = "RunSpeed";
// Metres around the spawn point, written at every spawn.
inline constexpr std::string_view PatrolRadius = "PatrolRadius";
// True while stunned.
inline constexpr std::string_view Stuned = "Stuned";

// Sent to the tree when its enemy's health reaches 0.
inline constexpr EventName<> Death{"Death"};
// Sent to the tree when an attacker hurt its enemy: the attacker's node and its Target.
inline constexpr EventName<Ref<Node>, Ref<Target>> TakeDamage{"TakeDamage"};
// Sent by a hurt friend nearby: its attacker's node and its Target.
inline constexpr EventName<Ref<Node>, Ref<Target>> Help{"Help"};
// Raised by the tree, with its enemy's node, once the body may go back to its pool.
inline constexpr EventName<Ref<Node>> Disable{"Disable"};

} // namespace Tolvan::EnemyTree
