// The registry through which everything reaches the models and the player. It only points at them; they live on nodes
// below its own, for the whole run.
#pragma once

#include "game/framework/one_instance.h"

namespace Tolvan {

class ControllersModel;
class ControllsModel;
class DayNightCycleModel;
class DungeonSavesModel;
class FrameEventsModel;
class GamePauseModel;
class GeneralSoundsModel;
class LocalizationModel;
class MessageViewModel;
class QualityModel;
class SceneTransitionModel;

class ModelsHolder : public OneInstance<ModelsHolder> {
public:
    Ref<Node> playerGO;
    Ref<ControllersModel> controllersModel;
    Ref<FrameEventsModel> frameEventsModel;
    Ref<DayNightCycleModel> dayNightCycleModel;
    Ref<LocalizationModel> localizationModel;
    Ref<MessageViewModel> messageViewModel;
    Ref<GeneralSoundsModel> generalSoundsModel;
    Ref<Tolvan::ControllsModel> ControllsModel;
    Ref<QualityModel> qualityModel;
    Ref<GamePauseModel> gamePauseModel;
    Ref<SceneTransitionModel> sceneTransitionModel;
    Ref<DungeonSavesModel> dungeonSavesModel;

private:
    void Created() override;
};

inline const ModelsHolder& Models() {
    return ModelsHolder::Instance();
}

} // namespace Tolvan
