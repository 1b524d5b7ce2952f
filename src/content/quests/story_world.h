// The island's part in the story: the tower's path at the bridge, blocked by rubble until the charge that the story
// asks for is set and blows it open, the places that tell the story when the player reaches them, and what an earlier
// castaway left about the island and below it.
#pragma once

#include "content/quests/story_marks.h"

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
inline constexpr std::string_view reachMid = "Story_Reach_Mid";
inline constexpr std::string_view readMidPage = "Story_Read_Mid_Page";
inline constexpr std::string_view reachSwamp = "Story_Reach_Swamp";
inline constexpr std::string_view readSwampPage = "Story_Read_Swamp_Page";
inline constexpr std::string_view reachMine = "Story_Reach_Mine";
inline constexpr std::string_view findMineKey = "Story_Find_Mine_Key";
inline constexpr std::string_view reachTemple = "Story_Reach_Temple";
inline constexpr std::string_view openTempleLock = "Story_Open_Temple_Lock";
inline constexpr std::string_view findTempleIdol = "Story_Find_Temple_Idol";
inline constexpr std::string_view readTemplePage = "Story_Read_Temple_Page";
inline constexpr std::string_view findHoldCompass = "Story_Find_Hold_Compass";
inline constexpr std::string_view lightBeacon = "Story_Light_Beacon";
inline constexpr std::string_view reachHome = "Story_Reach_Home";
} // namespace StoryEvents

// The steps of the tables' story that send the player somewhere, each of which the world points out while it runs.
namespace StorySteps {
inline constexpr StoryStep reachBridge{4, 0};
inline constexpr StoryStep setCharge{4, 1};
inline constexpr StoryStep reachTower{4, 2};
inline constexpr StoryStep reachShip{5, 0};
inline constexpr StoryStep reachMid{6, 0};
inline constexpr StoryStep readMidPage{6, 1};
inline constexpr StoryStep reachSwamp{8, 0};
inline constexpr StoryStep readSwampPage{8, 1};
inline constexpr StoryStep reachMine{9, 0};
inline constexpr StoryStep findMineKey{9, 1};
inline constexpr StoryStep reachTemple{12, 0};
inline constexpr StoryStep openTempleLock{12, 1};
inline constexpr StoryStep findTempleIdol{12, 2};
inline constexpr StoryStep readTemplePage{15, 0};
inline constexpr StoryStep reachWreck{16, 0};
inline constexpr StoryStep findHoldCompass{16, 1};
inline constexpr StoryStep climbToBeacon{19, 0};
inline constexpr StoryStep lightBeacon{19, 1};
// The last: a sail is watched for only once the beacon burns.
inline constexpr StoryStep reachHome{20, 0, 19};
} // namespace StorySteps

// The quest and step of the tables' story during which the charge can be set; from the next step on the path is open.
inline constexpr int towerQuestID = 4;
inline constexpr int chargeStepIndex = 1;

// The rubble is the island's own heap in the gatehouse; it is hidden once the path is open.
void AddStoryWorld(Node& root, Node& rubble, const HeightField& ground);

// What the castaway left in each dungeon, at a spot on its floor.
void AddMineStory(Node& root, Vec3 spot);
void AddTempleDepthsStory(Node& root, Vec3 spot);
void AddHoldStory(Node& root, Vec3 spot);

} // namespace Tolvan
