// The marks that the story leaves in the world, on the island and in the dungeons alike: a pin over wherever a step
// sends the player, the places that report the player's arrival, and the things to be found there, each seen only
// while its step runs.
#pragma once

#include "content/shapes/shape.h"
#include "engine/core/math.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Tolvan {

class ICondition;
class Node;

// A step of the story, by its quest's id and its place among the quest's steps.
struct StoryStep {
    int questID;
    int stepIndex;
    // A quest that must be complete first, where the step runs beside it but means to follow it; 0 for none.
    int afterQuestID = 0;
};

// The node shown while all the rules hold, and hidden otherwise.
void ShowWhile(Node& parent, Node& shown, std::vector<std::shared_ptr<const ICondition>> rules);

// A pointer over the point while the step runs.
void AddStoryPin(Node& parent, StoryStep step, Vec3 point);

// A box that reports the event each time that the player walks into it. With a step, it is pointed out during it, and
// it is there only once the quest that it follows is complete.
void AddStoryPlace(Node& parent, std::string_view eventID, Vec3 center, Vec3 size);
void AddStoryPlace(Node& parent, std::string_view eventID, Vec3 center, Vec3 size, StoryStep step);

// Something lying on the ground at the spot, there and pointed out only during its step, that reports the event when
// the player uses it through the story's cursor, and goes into the bag if it is an item.
struct StoryFind {
    std::string_view name;
    std::string_view eventID;
    StoryStep step;
    Shape look;
    // Of the item's model, which is as big as the thing: a small thing lying about is drawn larger, to be seen.
    float scale = 1;
    // The item that the player takes away, for a thing that is carried off; none for one that stays.
    std::string_view item;
};
Node& AddStoryFind(Node& parent, const StoryFind& find, Vec3 spot, float heading);

} // namespace Tolvan
