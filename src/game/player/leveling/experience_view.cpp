/*
 * Keeps the strip in step with LevelingModel. Show subscribes to the model's events and to the
 * locale, then draws once, because events tell only of later changes. The refreshes keep no
 * figures of their own and read the model afresh.
 */
#include "game/player/leveling/experience_view.h"

#include "game/framework/models_holder.h"
#include "game/player/leveling/leveling_model.h"
#include "game/shell/menu/main_menu.h"
#include "kits/localization/localization.h"

#include <fmt/format.h>

namespace Tolvan {

void ExperienceViewController::Show() {
    LevelingModel& leveling = *Models().levelingModel;
    subscriptions.Add(leveling.OnExperienceChanged, this, &ExperienceViewController::RefreshExperience);
    subscriptions.Add(leveling.OnLevelChanged, this, &ExperienceViewController::RefreshLevel);
    subscriptions.Add(View().OnLevelUpClick, this, [] { Models().mainMenuViewModel->Show(MainMenuTabs::Talents); });
    // The level's caption is a localized text, so a change of language has to rebuild it even
    // though the level stays the same.
    subscriptions.Add(Localization::Instance().OnSelectedLocaleChanged, this, &ExperienceViewController::RefreshLevel);
    RefreshExperience();
    RefreshLevel();
}

void ExperienceViewController::RefreshExperience() const {
    const LevelingModel& leveling = *Models().levelingModel;
    if (const PlayerLevelInfo* next = leveling.TryGetNexLevelInfo()) {
        // Both sides become floats first, as whole numbers would give 0 until the bar is full: 250
        // of 500 gives 0.5.
        View().expSlider->SetValue(static_cast<float>(leveling.PlayerExperience()) /
                                   static_cast<float>(next->experience));
        View().expText->SetText(fmt::format("{} / {} 经验", leveling.PlayerExperience(), next->experience));
        return;
    }
    // With no row above, the bar stays full and the figure repeats the current row's own, or 0 / 0
    // when that row is missing too.
    const PlayerLevelInfo* current = leveling.TryGetCurrentLevelInfo();
    const int top = current ? current->experience : 0;
    View().expSlider->SetValue(1);
    View().expText->SetText(fmt::format("{} / {} 经验", top, top));
}

void ExperienceViewController::RefreshLevel() const {
    View().lvlText->SetText(fmt::format("{} {}", Localization::Instance().Text("UI Table", "Key_Lvl"),
                                        Models().levelingModel->PlayerLevel()));
}

} // namespace Tolvan
