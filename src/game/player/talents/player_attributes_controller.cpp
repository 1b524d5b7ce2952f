/*
 * Turns spent talent points into bonuses on the player's models and abilities, and answers the
 * attributes model's questions about free points and upgrades. While enabled it fills the model's
 * two callbacks and reapplies everything whenever the spent points change. The first application
 * waits a frame.
 */
#include "game/player/talents/player_attributes_controller.h"

#include "engine/core/routine.h"
#include "game/framework/models_holder.h"
#include "game/player/attack/attack_damage.h"
#include "game/player/bars/bar_models.h"
#include "game/player/damage/armor.h"
#include "game/player/damage/fall_damage.h"
#include "game/player/leveling/leveling_model.h"
#include "game/player/movement/player_abilities.h"

namespace Tolvan {
namespace {

PlayerAttributesModel& Attributes() {
    return *Models().playerAttributesModel;
}

float Bonus(AttributeType type) {
    return Attributes().GetAttributeBonusValue(type);
}

bool HasPoints(AttributeType type) {
    return Attributes().GetSpendedPoints(type) > 0;
}

} // namespace

void PlayerAttributesController::Enabled() {
    characterLocomotion = PlayerLocomotion();
    // These are single slots that are assigned and not subscribed to, so clearing the
    // subscriptions does not empty them and Disabled has to do so itself.
    Attributes().OnGetAvailableFreePoints = &PlayerAttributesController::GetAvailableFreePoints;
    Attributes().OnCanUpgradeAttribute = &PlayerAttributesController::CanUpgradeAttribute;
    subscriptions.Add(Attributes().OnSpendedPointsChanged, this, &PlayerAttributesController::ApplyAttributes);
    StartRoutine(ApplyNextFrame());
}

void PlayerAttributesController::Disabled() {
    Attributes().OnGetAvailableFreePoints = nullptr;
    Attributes().OnCanUpgradeAttribute = nullptr;
    subscriptions.Clear();
}

int PlayerAttributesController::GetAvailableFreePoints() {
    // Nothing is stored: with one point for each of levels 2 to 5, a level 5 player has earned 4,
    // and after spending 3 has 1 left.
    return Models().levelingModel->GetAllAttributePoints() - Attributes().GetAllSpendedAttributesPoints();
}

// Free points are the learn button's business, not this one's.
bool PlayerAttributesController::CanUpgradeAttribute(AttributeType type) {
    const AttributeLevelsData* settings = Attributes().FindSettings(type);
    if (!settings) return false;
    const int spent = Attributes().GetSpendedPoints(type);
    // The points spent also index the next level's entry: after 2 points, entry 2, the third, sets
    // the player level needed. With three entries, 3 points means the attribute is full. The check
    // for a negative count must precede the cast to an unsigned index.
    if (spent < 0 || spent >= static_cast<int>(settings->levelsData.size())) return false;
    return Models().levelingModel->PlayerLevel() >=
           settings->levelsData[static_cast<std::size_t>(spent)].openPlayerLevel;
}

// By then every saver has its record.
Routine PlayerAttributesController::ApplyNextFrame() {
    co_await NextFrame();
    ApplyAttributes();
}

// Every value is set outright and not added to, so running this again never stacks a bonus, and an
// attribute back at 0 points loses its effect.
void PlayerAttributesController::ApplyAttributes() {
    using enum AttributeType;
    const ModelsHolder& models = Models();
    models.playerHealthModel->SetPlayerAttributesBonus(Bonus(Health));
    models.playerAttackBonusesModel->SetPlayerAttributesMeleeAttackBonus(Bonus(MeleeAttack));
    models.playerAttackBonusesModel->SetPlayerAttributesRangeAttackBonus(Bonus(RangeAttack));
    models.playerAttackBonusesModel->SetPlayerAttributesMagicAttackBonus(Bonus(MagicAttack));
    models.playerStaminaModel->SetPlayerAttributesBonus(Bonus(Stamina));
    models.playerAttackCriticalModel->SetPlayerAttributesCriticalChanceBonus(Bonus(CritChance));
    // Acrobatics works as a switch: its first point turns on both this and the higher jump below,
    // and further points change neither.
    models.playerFallDamageModel->SetIncreasedDamageHeightOn(HasPoints(Acrobatics));
    models.playerArmorModel->SetAttributArmorBonus(Bonus(Armor));

    // Locomotion without this ability, or without the jump below, is passed over.
    if (auto* speed = characterLocomotion->GetAbility<SpeedChange>(AbilityIndex::Fast))
        characterLocomotion->SetAbilityActive(*speed, HasPoints(IncreasedMoveSpeed));
    if (auto* jumpAbility = characterLocomotion->GetAbility<JumpAbility>(AbilityIndex::Jump)) {
        const PlayerJumpModel& jump = *models.playerJumpModel;
        jumpAbility->force = HasPoints(Acrobatics) ? jump.increasedJumpForce : jump.normalJumpForce;
    }
}

} // namespace Tolvan
