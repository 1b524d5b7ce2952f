#include "game/framework/models_holder.h"
#include "game/player/leveling/leveling_model.h"
#include "game/player/talents/player_attributes_model.h"
#include "game/shell/menu/main_menu.h"
#include "kits/localization/localization.h"
#include "tour/tour.h"

#include <fmt/format.h>

namespace Tolvan {
namespace {

// A player halfway up, with some talents learned and points to spare, and one with a talent that opens later.
void ShootWindow(const Tour& tour, Stage& stage, const std::string& suffix) {
    PlayerAttributesModel& attributes = *Models().playerAttributesModel;
    Models().levelingModel->SetPlayerLevel(9);
    attributes.ResetAllPoints();
    attributes.SetSpendedPoints(AttributeType::Health, 2);
    attributes.SetSpendedPoints(AttributeType::MeleeAttack, 1);
    attributes.SetSpendedPoints(AttributeType::Acrobatics, 1);
    Models().mainMenuViewModel->Show(MainMenuTabs::Talents);
    Stage::Run(0.5);
    tour.Shoot(stage, "talents-window-" + suffix);
    Models().mainMenuViewModel->Hide();

    Stage::Run(0.3);
    tour.Shoot(stage, "talents-button-" + suffix);
}

} // namespace

void TourTalents(const Tour& tour) {
    Tour::InEveryShapeAndLanguage([&](Stage& stage, const std::string& suffix) { ShootWindow(tour, stage, suffix); });
}

} // namespace Tolvan
