// The steps that need no window: the player's bars pointed out once, and the three that send the player into the world
// for wood, stone and meat with a line on the quest panel and a pointer at the nearest tree, rock or animal.
#pragma once

#include "engine/core/listener.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "game/quests/story/world_target_type.h"
#include "game/tutorial/tutorial_step_base.h"

#include <string>

namespace Tolvan {

class Element;
class Inventory;

class HealthFoodWaterTutorialStep final : public TutorialStepBase {
public:
    void Start() override;
    void Stop() override;

private:
    Routine ShowBars();
    Routine ShowOneMessage(std::string text, Vec2 position, Ref<Element> element);
    bool WaitForTap() const;

    RoutineHandle bars;
    float waitEndTime = 0;
};

// Waits until the player carries so much of one item.
class GatherTutorialStep : public TutorialStepBase {
public:
    void Start() override;
    void Stop() override;

protected:
    GatherTutorialStep(std::string_view item, WorldTargetType target, std::string_view line)
        : itemName(item), targetType(target), lineKey(line) {}

    virtual int NeededAmount() const = 0;
    bool IsPlayerHasEnough() const;
    void CheckIsEnough();

private:
    std::string_view itemName;
    WorldTargetType targetType;
    std::string_view lineKey;
    int needed = 0;
    Ref<Inventory> playerInventory;
    Subscriptions listeners;
};

class CutTreeTutorialStep final : public GatherTutorialStep {
public:
    CutTreeTutorialStep() : GatherTutorialStep("Wood", WorldTargetType::Palm, "Key_Tutorial_Cut_Tree") {}

    // The wood of the pickaxe's and the fire's hand recipes.
    static int GetNeededWoodAmount();

private:
    int NeededAmount() const override { return GetNeededWoodAmount(); }
};

class MineStoneTutorialStep final : public GatherTutorialStep {
public:
    MineStoneTutorialStep() : GatherTutorialStep("Stone", WorldTargetType::Stone, "Key_Tutorial_Mine_Stone") {}

    // The stone of the fire's hand recipe.
    static int GetNeededStoneAmount();

private:
    int NeededAmount() const override { return GetNeededStoneAmount(); }
};

class GetMeatTutorialStep final : public TutorialStepBase {
public:
    static constexpr std::string_view meatName = "Meat";

    void Start() override;
    void Stop() override;

private:
    void CheckComplete();

    Ref<Inventory> playerInventory;
    Subscriptions listeners;
};

} // namespace Tolvan
