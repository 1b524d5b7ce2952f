// Reports the player's progress to the analytics service: kills, deaths, buildings, purchases, levels, the tutorial,
// crafting and the story, each as a named event with a few parameters.
#pragma once

#include "engine/core/listener.h"
#include "game/framework/controllers/controller_base.h"

#include <string_view>

namespace Tolvan {

class BuildingPiece;
class PlayerDamageable;
class Target;
struct ItemAmount;
struct Purchase;
struct SocketRef;

namespace CustomEventNames {
inline constexpr std::string_view EnemyKilled = "EnemyKilled";
inline constexpr std::string_view PlayerDeath = "PlayerDeath";
inline constexpr std::string_view BuildingPlaced = "BuildingPlaced";
inline constexpr std::string_view PurchaseMaked = "PurchaseMaked";
inline constexpr std::string_view LevelComplete = "LevelComplete";
inline constexpr std::string_view TutorialStepComplete = "TutorialStepComplete";
inline constexpr std::string_view TutorialComplete = "TutorialComplete";
inline constexpr std::string_view CraftItem = "CraftItem";
inline constexpr std::string_view MainQuestComplete = "MainQuestComplete";
inline constexpr std::string_view NewChapterStarted = "NewChapterStarted";
} // namespace CustomEventNames

namespace CustomParameterNames {
inline constexpr std::string_view Name = "Name";
inline constexpr std::string_view Level = "Level";
inline constexpr std::string_view Step = "Step";
inline constexpr std::string_view IntID = "IntID";
} // namespace CustomParameterNames

// Starts the analytics service when its scene starts. Nothing waits for it.
class AnalyticsInitialization final : public Component {
    void Started() override;
};

class AnalyticsEventsController final : public ControllerBase {
public:
    Ref<PlayerDamageable> playerDamageable;

private:
    void Enabled() override;
    void Disabled() override { subscriptions.Clear(); }

    void EnemyDeath(const Target& enemy, const Target* killer) const;
    void PlayerDeath(const Target* killer) const;
    void PiecePlaced(const BuildingPiece& piece, const SocketRef& socket) const;
    void PurchaseMade(const Purchase& purchase) const;
    void LevelUp() const;
    void TutorialCompleteChanged() const;
    void ItemCrafted(const ItemAmount& crafted) const;
    void TutorialStepCompleted() const;
    void QuestCompleteChanged(int questID, bool isComplete) const;
    void ActiveChapterChanged() const;

    Subscriptions subscriptions;
};

} // namespace Tolvan
