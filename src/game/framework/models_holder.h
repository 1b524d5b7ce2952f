// The registry through which everything reaches the models and the player. It only points at them; they live on nodes
// below its own, for the whole run.
#pragma once

#include "game/framework/one_instance.h"

namespace Tolvan {

// Declared by name only, so that the many users of the registry do not pull in every model's
// header. Code that calls a member of a model has to include that model's own header as well. A
// new model needs a declaration here and a Ref field below.
class AdsModel;
class AITargetGoupsModel;
class ArmorModel;
class BuildingModel;
class CoinsModel;
class ConsumeItemModel;
class ControllersModel;
class ControllsModel;
class CraftModel;
class CraftMachineModel;
class CraftMachineViewModel;
class DayNightCycleModel;
class DestroyableItemsDroperModel;
class DungeonSavesModel;
class EnemiesModel;
class EquipmentDamageModel;
class FrameEventsModel;
class GamePauseModel;
class GeneralSoundsModel;
class HotbarViewModel;
class HungerThirstDamageModel;
class IconsModel;
class InteractionCursorsModel;
class ItemsWeightModel;
class ItemsWithLootModel;
class LevelingModel;
class LocalizationModel;
class LootViewModel;
class MainMenuViewModel;
class MapModel;
class MainQuestsModel;
class MessageViewModel;
class MiningResourcesModel;
class PickupSpawnersModel;
class MoveToOtherInventoryActionModel;
class OfferPopupViewModel;
class OutlineModel;
class PlayerArmorModel;
class PlayerAttackBonusesModel;
class PlayerAttackCriticalModel;
class PlayerAttackDamageModel;
class PlayerAttributesModel;
class PlayerDeathModel;
class PlayerFallDamageModel;
class PlayerFoodModel;
class PlayerHealthModel;
class PlayerJumpModel;
class PlayerManaModel;
class PlayerStaminaModel;
class PlayerWaterModel;
class PointersModel;
class PurchasesModel;
class QuestsMessagesModel;
class QuestsModel;
class QualityModel;
class RateGameModel;
class RaycastModel;
class SceneTransitionModel;
class ShowEquipmentPackOfferModel;
class ShowInterstitialModel;
class ShowStarterPackOfferModel;
class SleepingModel;
class SoundModel;
class StoreModel;
class TargetsModel;
class TutorialMessagesModel;
class TutorialModel;
class WaterDetector;
class WorldObjectsModel;
class WorldTargetsModel;

// The class assigns none of its fields: they are public, and whatever builds the holder has to
// fill them before code that goes through Models() uses them. Only the first holder counts,
// because BecomeInstance turns later ones away, so references set on a second holder are not seen
// through Models().
class ModelsHolder : public OneInstance<ModelsHolder> {
public:
    // The player's node itself, not a model. GeneralSoundsModel dereferences it for each clip, so
    // it has to be set before a sound is played.
    Ref<Node> playerGO;
    // ControllersSystem subscribes to this model's events in its Enabled, so the reference must be
    // in place before that system is enabled.
    Ref<ControllersModel> controllersModel;
    Ref<HungerThirstDamageModel> hungerThirstDamageModel;
    Ref<PlayerHealthModel> playerHealthModel;
    Ref<PlayerFoodModel> playerFoodModel;
    Ref<PlayerManaModel> playerManaModel;
    Ref<PlayerWaterModel> playerWaterModel;
    Ref<PlayerStaminaModel> playerStaminaModel;
    Ref<TargetsModel> targetsModel;
    Ref<AITargetGoupsModel> aiTargetGoupsModel;
    Ref<ArmorModel> armorModel;
    Ref<PlayerArmorModel> playerArmorModel;
    Ref<PlayerFallDamageModel> playerFallDamageModel;
    Ref<PlayerJumpModel> playerJumpModel;
    Ref<WaterDetector> playerWaterDetector;
    Ref<FrameEventsModel> frameEventsModel;
    Ref<DayNightCycleModel> dayNightCycleModel;
    Ref<SleepingModel> sleepingModel;
    Ref<LocalizationModel> localizationModel;
    Ref<MessageViewModel> messageViewModel;
    Ref<GeneralSoundsModel> generalSoundsModel;
    // The field has the same name as its type. Inside the class the bare name then means the
    // field, so the type is written with its namespace. Outside, Models().ControllsModel is the
    // field.
    Ref<Tolvan::ControllsModel> ControllsModel;
    Ref<QualityModel> qualityModel;
    Ref<GamePauseModel> gamePauseModel;
    Ref<SceneTransitionModel> sceneTransitionModel;
    Ref<DungeonSavesModel> dungeonSavesModel;
    Ref<SoundModel> soundModel;
    Ref<LevelingModel> levelingModel;
    Ref<MiningResourcesModel> miningResourcesModel;
    Ref<PickupSpawnersModel> pickupSpawnersModel;
    Ref<PlayerDeathModel> playerDeathModel;
    Ref<PlayerAttributesModel> playerAttributesModel;
    Ref<PlayerAttackDamageModel> playerAttackDamageModel;
    Ref<PlayerAttackBonusesModel> playerAttackBonusesModel;
    Ref<PlayerAttackCriticalModel> playerAttackCriticalModel;
    Ref<MainMenuViewModel> mainMenuViewModel;
    // Qualified for the same reason as ControllsModel: the field's name hides the class's within
    // this scope.
    Ref<Tolvan::TutorialModel> TutorialModel;
    Ref<TutorialMessagesModel> tutorialMessagesModel;
    Ref<CoinsModel> coinsModel;
    Ref<PurchasesModel> purchasesModel;
    Ref<StoreModel> storeModel;
    Ref<AdsModel> adsModel;
    Ref<ShowInterstitialModel> showInterstitialModel;
    Ref<RateGameModel> rateGameModel;
    Ref<EquipmentDamageModel> equipmentDamageModel;
    Ref<ItemsWeightModel> itemsWeightModel;
    Ref<ConsumeItemModel> consumeItemModel;
    Ref<MoveToOtherInventoryActionModel> moveToOtherInventoryActionModel;
    Ref<ItemsWithLootModel> itemsWithLootModel;
    Ref<IconsModel> iconsModel;
    Ref<HotbarViewModel> hotbarViewModel;
    Ref<LootViewModel> lootViewModel;
    Ref<CraftModel> craftModel;
    Ref<CraftMachineModel> craftMachineModel;
    Ref<CraftMachineViewModel> craftMachineViewModel;
    Ref<WorldObjectsModel> worldObjectsModel;
    Ref<RaycastModel> raycastModel;
    Ref<OutlineModel> outlineModel;
    Ref<EnemiesModel> enemiesModel;
    Ref<InteractionCursorsModel> interactionCursorsModel;
    Ref<DestroyableItemsDroperModel> destroyableItemsDroperModel;
    Ref<BuildingModel> buildingModel;
    Ref<PointersModel> pointersModel;
    Ref<WorldTargetsModel> worldTargetsModel;
    Ref<MapModel> mapModel;
    Ref<QuestsModel> questsModel;
    Ref<MainQuestsModel> mainQuestsModel;
    Ref<QuestsMessagesModel> questsMessagesModel;
    Ref<OfferPopupViewModel> offerPopupViewModel;
    Ref<ShowStarterPackOfferModel> showStarterPackOfferModel;
    Ref<ShowEquipmentPackOfferModel> showEquipmentPackOfferModel;

private:
    // Acts on the whole node and not on this component alone, because the models live on nodes
    // below it: the node is what has to survive a scene load, or to go when a holder already
    // exists.
    void Created() override;
};

// Instance dereferences the stored reference without a check, so call this only after the holder's
// Created has run; a static initializer would be too early. The const reference lets callers reach
// the models but not point a field at another one.
inline const ModelsHolder& Models() {
    return ModelsHolder::Instance();
}

} // namespace Tolvan
