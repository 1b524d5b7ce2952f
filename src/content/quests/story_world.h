// The island's part in the story: the tower's path at the bridge, blocked by rubble until the charge that the story
// asks for is set and blows it open, and the places that tell the story when the player reaches them.
#pragma once

#include <string_view>

namespace Tolvan {

class HeightField;
class Node;

// What the story's steps wait for, as the world reports it.
namespace StoryEvents {
inline constexpr std::string_view reachBridge = "Story_Reach_Bridge";
inline constexpr std::string_view towerBlown = "Story_Tower_Blown";
inline constexpr std::string_view reachTower = "Story_Reach_Tower";
inline constexpr std::string_view reachShip = "Story_Reach_Ship";
} // namespace StoryEvents

// The quest and step of the tables' story during which the charge can be set; from the next step on the path is open.
inline constexpr int towerQuestID = 4;
inline constexpr int chargeStepIndex = 1;

// The rubble is the island's own heap in the gatehouse; it is hidden once the path is open.
void AddStoryWorld(Node& root, Node& rubble, const HeightField& ground);

} // namespace Tolvan
