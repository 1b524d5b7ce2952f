#include "content/screens/view_templates.h"

#include "content/screens/hud_screens.h"
#include "content/screens/message_screens.h"
#include "content/store/store_screens.h"

namespace Tolvan {
namespace {

// Each begins as an element that fills its layer or container.
Template From(void (*build)(Element& root)) {
    return [build](Node& node) { build(node.Add<Element>()); };
}

} // namespace

ViewsProvider ViewTemplates() {
    return {
        {ViewID::ControllButtons, From(BuildControllButtonsView)},
        {ViewID::PlayerIndicators, From(BuildPlayerIndicatorsView)},
        {ViewID::Message, From(BuildMessageView)},
        {ViewID::QuestionPopup, From(BuildQuestionPopupView)},
        {ViewID::Coins, From(BuildCoinsView)},
        {ViewID::StoreButton, From(BuildStoreButtonView)},
        {ViewID::Store, From(BuildStoreView)},
        {ViewID::PurchaseResultPopup, From(BuildPurchaseResultPopupView)},
        {ViewID::PlayerDamaged, From(BuildPlayerDamagedView)},
        {ViewID::FreeCoinsButton, From(BuildFreeCoinsButtonView)},
        {ViewID::SceneLoading, From(BuildSceneLoadingView)},
    };
}

} // namespace Tolvan
