#include "game/framework/views/views_mapper.h"

#include "game/player/death/death_view.h"
#include "game/player/hud/player_damaged_view.h"
#include "game/player/hud/player_indicators_view.h"
#include "game/player/leveling/experience_view.h"
#include "game/shell/controls/controll_buttons_view.h"
#include "game/shell/menu/main_menu.h"
#include "game/shell/messages/message_feed.h"
#include "game/shell/messages/question_popup.h"
#include "game/shell/settings/settings_view.h"
#include "game/store/rate/rate_game.h"
#include "game/world/scenes/scene_loading_view.h"

namespace Tolvan {

// The one place in the framework that names the game's screens: a ViewRow for each, in the order of ViewConfigID.
const ViewsTable& ViewsMapper::Datas() {
    using Id = ViewConfigID;
    using enum LayerID;
    static const ViewsTable rows{
        ViewRow<ControllButtonsView, ControllButtonsViewController>(Id::ControllButtons, ViewID::ControllButtons,
                                                                    ButtonsSafeArea),
        ViewRow<PlayerIndicatorsView, PlayerIndicatorsViewController>(Id::PlayerIndicators, ViewID::PlayerIndicators,
                                                                      ButtonsSafeArea),
        ViewRow<ExperienceView, ExperienceViewController>(Id::Experience, ViewID::Experience, Base),
        ViewRow<MessageView, MessageViewController>(Id::Message, ViewID::Message, Base),
        ViewRow<QuestionPopupView, QuestionPopupViewController>(Id::QuestionPopup, ViewID::QuestionPopup, Popup),
        ViewRow<DeathView, DeathViewController>(Id::Death, ViewID::Death, Popup),
        ViewRow<MainMenuView, MainMenuViewController>(Id::MainMenu, ViewID::MainMenu, Window),
        ViewRow<SettingsView, SettingsViewController>(Id::Settings, ViewID::Settings, Window),
        ViewRow<SettingsButtonView, SettingsButtonViewController>(Id::SettingsButton, ViewID::SettingsButton,
                                                                  ButtonsSafeArea),
        ViewRow<PlayerDamagedView, PlayerDamagedViewController>(Id::PlayerDamaged, ViewID::PlayerDamaged, OverWindow),
        ViewRow<RateMePopupView, RateMePopupViewController>(Id::RateMePopup, ViewID::RateMePopup, Popup),
        ViewRow<SceneLoadingView, SceneLoadingViewController>(Id::SceneLoading, ViewID::SceneLoading, OverPopup),
    };
    return rows;
}

} // namespace Tolvan
