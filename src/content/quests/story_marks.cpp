/*
 * Builds the marks of story steps: pins, zones that report the player's arrival, and things to
 * find. A mark bound to a step goes to ShowDuring, which turns the step into quest conditions and
 * hands them to ShowWhile. That adds an activator on a node of its own, so that hiding the mark
 * does not also hide what has to show it again.
 */
#include "content/quests/story_marks.h"

#include "content/scenes/zones.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/guidance/pointers_model.h"
#include "game/player/aim/interaction_object.h"
#include "game/quests/world/story_objects.h"
#include "kits/inventory/item_register.h"

#include <fmt/format.h>

#include <memory>
#include <string>

namespace Tolvan {
namespace {

// The pointer kind of a place in the story.
constexpr int pinPointer = 0;
// A small thing still takes a thumb to tap.
constexpr float leastReach = 0.7f;

void ShowDuring(Node& parent, Node& shown, StoryStep step) {
    auto during = std::make_shared<ActiveQuestStepCondition>();
    during->questId = step.questID;
    during->stepIndex = step.stepIndex;
    std::vector<std::shared_ptr<const ICondition>> rules{std::move(during)};
    // A step with an afterQuestID of 0 gets one rule, any other gets two, and both must then hold.
    if (step.afterQuestID != 0) {
        auto after = std::make_shared<CompleteQuestCondition>();
        after->questId = step.afterQuestID;
        rules.push_back(std::move(after));
    }
    ShowWhile(parent, shown, std::move(rules));
}

DetectPlayerZone& AddReportingZone(Node& parent, std::string_view eventID, Vec3 center, Vec3 size) {
    DetectPlayerZone& zone = AddZone(parent, std::string(eventID), center, size);
    // Sits on the zone's own node, so that AddStoryPlace can switch the zone and its report
    // together.
    auto& trigger = zone.GetNode().Add<TriggerWorldQuestEvent>();
    trigger.eventID = eventID;
    trigger.detectPlayerZone = zone;
    return zone;
}

} // namespace

// Runs the rules at every story event, so that what they switch agrees with the saved story after a load.
void ShowWhile(Node& parent, Node& shown, std::vector<std::shared_ptr<const ICondition>> rules) {
    auto& activator = parent.AddChild(shown.name + "Shown").Add<QuestObjectsActivator>();
    activator.mainQuestCondition.conditoins = std::move(rules);
    activator.OnConditionTrue.Wire(shown, &Node::SetActive, true);
    activator.OnConditionFalse.Wire(shown, &Node::SetActive, false);
}

void AddStoryPin(Node& parent, StoryStep step, Vec3 point) {
    // Starts hidden, so that no pin shows before the rules have first been run.
    Node& pin = parent.AddInactiveChild(fmt::format("StoryPin{}_{}", step.questID, step.stepIndex));
    pin.SetPosition(point);
    pin.Add<PointerTarget>().index = pinPointer;
    ShowDuring(parent, pin, step);
}

void AddStoryPlace(Node& parent, std::string_view eventID, Vec3 center, Vec3 size) {
    AddReportingZone(parent, eventID, center, size);
}

void AddStoryPlace(Node& parent, std::string_view eventID, Vec3 center, Vec3 size, StoryStep step) {
    DetectPlayerZone& zone = AddReportingZone(parent, eventID, center, size);
    // Without a quest to follow, the zone stays on at all times and reports even outside the step;
    // only the pin keeps to the step.
    if (step.afterQuestID != 0) {
        zone.GetNode().SetActive(false);
        ShowDuring(parent, zone.GetNode(), step);
    }
    AddStoryPin(parent, step, center);
}

Node& AddStoryFind(Node& parent, const StoryFind& find, Vec3 spot, float heading) {
    Node& node = parent.AddInactiveChild(std::string(find.name));
    node.SetPosition(spot);
    node.SetRotation(FromEuler({0, heading, 0}));
    // The scale is put on a child, so it leaves the collider and the pin alone; the box below has
    // to multiply by it itself.
    Node& look = node.AddChild("Look");
    look.SetLocalScale(Vec3{find.scale});
    look.Add<MeshRenderer>(MakeMesh(find.look.faces));

    auto& object = node.Add<InteractionObject>();
    object.interactionObjectID = InteractionObjectID::MainQuest;
    object.autoUpdateRenderers = true;
    auto& interactable = node.Add<InteractableWorldQuestEvent>();
    interactable.eventID = find.eventID;
    if (!find.item.empty()) {
        interactable.item = ItemRegister::Instance().Find(find.item);
        Require(interactable.item != nullptr, "a story find is no item");
    }
    const Bounds extent = find.look.Extent();
    auto& box = node.Add<BoxCollider>();
    // Taken axis by axis: a thing 0.2 wide at scale 3 is 0.6 wide, and its box is widened to 0.7.
    box.size = glm::max(extent.Size() * find.scale, Vec3{leastReach});
    box.center = (extent.min + extent.max) * (find.scale / 2);
    // Keeps the widened box from sinking into the ground. A flat thing 0.1 high gets a box 0.7
    // high, whose centre goes up from 0.05 to 0.35, so that its underside lies at the node's
    // height.
    box.center.y = std::max(box.center.y, box.size.y / 2);
    // Over the thing, where it does not hide it.
    Node& over = node.AddChild("Pin");
    over.SetLocalPosition({0, 1, 0});
    auto& pointer = node.Add<PointerTarget>();
    pointer.index = pinPointer;
    pointer.target = over;
    ShowDuring(parent, node, find.step);
    return node;
}

} // namespace Tolvan
