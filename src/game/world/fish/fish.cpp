#include "game/world/fish/fish.h"

#include "game/framework/models_holder.h"
#include "game/player/leveling/leveling_model.h"

namespace Tolvan {

void Fish::FishDeath() {
    Models().levelingModel->AddExperience(catchExperience);
    OnFishDeath.Raise();
}

} // namespace Tolvan
