/*
 * Shoots the leveling display and the death screen in every language, all on a single stage.
 * TourProgress waits for control and for a rewarded advert, then for each locale lets
 * ShootExperience set levels and ShootDeath kill the player twice. The models keep their state
 * from one locale to the next, so values are set again before the pictures that need them, and
 * ShootDeath revives the player at its end.
 */
#include "game/framework/game_pause_model.h"
#include "game/framework/models_holder.h"
#include "game/framework/views/views_system.h"
#include "game/player/bars/bar_models.h"
#include "game/player/death/player_death_model.h"
#include "game/player/leveling/leveling_model.h"
#include "game/store/ads_model.h"
#include "kits/localization/localization.h"
#include "tour/tour.h"

#include <fmt/format.h>

namespace Tolvan {
namespace {

void ShootExperience(const Tour& tour, Stage& stage, const std::string& language) {
    LevelingModel& leveling = *Models().levelingModel;
    for (const auto [level, experience] : {std::pair{1, 120}, {12, 5300}, {40, 0}}) {
        leveling.SetPlayerLevel(level);
        leveling.SetPlayerExperience(experience);
        Stage::Run(0.5);
        tour.Shoot(stage, fmt::format("progress-level-{}-{}", level, language));
    }
    // The starting point is set directly, but the 480 goes through AddExperience, on top of 2200
    // at level 6, so the picture shows a gain and not just a set value.
    leveling.SetPlayerLevel(6);
    leveling.SetPlayerExperience(2200);
    leveling.AddExperience(480);
    Stage::Run(0.6);
    tour.Shoot(stage, "progress-level-up-" + language);
}

void ShootDeath(const Tour& tour, Stage& stage, const std::string& language, std::string_view variant) {
    Models().playerHealthModel->SetHealth(0);
    Stage::Run(0.5);
    tour.Shoot(stage, fmt::format("progress-death-{}-{}", variant, language));
    // Needs an active Death view, so the half second after the health reaches 0 must be enough for
    // it to open.
    Views().Hide(Views().ActiveViews(ViewConfigID::Death).front());
    // Hiding the view, lifting the pause and refilling the health are separate steps here, and the
    // next pictures on this stage need all three.
    Models().gamePauseModel->Unpause(GamePauseSource::Death);
    Models().playerHealthModel->ResetHealth();
}

} // namespace

void TourProgress(const Tour& tour) {
    Stage stage;
    Stage::RunUntilControl();
    // The advert's button shows once an advert is ready.
    for (int wait = 0; wait < 10 && !Models().adsModel->IsRewardedLoaded(); ++wait) Stage::Run(0.5);

    for (const Locale& locale : Localization::Instance().Locales()) {
        Localization::Instance().SelectLocale(locale.code);
        ShootExperience(tour, stage, locale.code);
        Models().levelingModel->SetPlayerExperience(1200);
        // The flag is what tells the two deaths apart. It is set both ways for each locale, since
        // the previous one leaves it true.
        Models().playerDeathModel->SetVideoResurrectUsed(false);
        ShootDeath(tour, stage, locale.code, "video");
        Models().playerDeathModel->SetVideoResurrectUsed(true);
        ShootDeath(tour, stage, locale.code, "coins");
    }
}

} // namespace Tolvan
