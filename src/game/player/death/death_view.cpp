/*
 * Fills the death screen with the penalties, the coin price and one of the two resurrection
 * buttons, and keeps them current while it is shown. Show fills it once and then has Fill run
 * again on changes of level or experience and when a rewarded advert loads. The advert banner is
 * asked for only if no real-money purchase was ever made.
 */
#include "game/player/death/death_view.h"

#include "game/framework/models_holder.h"
#include "game/player/death/player_death_model.h"
#include "game/player/leveling/leveling_model.h"
#include "game/store/ads_model.h"
#include "game/store/purchases_model.h"
#include "kits/localization/localization.h"

#include <fmt/format.h>

#include <cmath>

namespace Tolvan {

void DeathViewController::Show() {
    Fill();
    subscriptions.Add(Models().levelingModel->OnLevelChanged, this, &DeathViewController::Fill);
    subscriptions.Add(Models().levelingModel->OnExperienceChanged, this, &DeathViewController::Fill);
    subscriptions.Add(Models().adsModel->OnRewardedLoaded, this, &DeathViewController::Fill);
    if (!Models().purchasesModel->AnyRealMoneyPurchaseWasMade()) Models().adsModel->ShowBanner();
}

void DeathViewController::Fill() const {
    const PlayerDeathModel& death = *Models().playerDeathModel;
    const PurchasesModel& purchases = *Models().purchasesModel;
    // A penalty of 0.2 reads as -20%. Rounding, where a cast would cut off, keeps a product such
    // as 28.999 at 29.
    View().penaltyText->SetText(fmt::format(
        "-{}% {}\n-{} Exp", std::lround(death.EquipmentDurabilityRelativePenalty() * 100),
        Localization::Instance().Text("UI Table", "Key_Equipment_Durability"), death.GetExperiencePenalty()));
    // A purchase that is not found shows a price of 0.
    const Purchase* coins = purchases.GetPurchase(PurchaseId::ResurrectCoins);
    View().resurrectCoinsPriceText->SetText(std::to_string(coins ? coins->coinsPrice : 0));

    // Video comes before coins: the coin button appears only once the video is used up or cannot
    // be had now.
    const bool video = !death.VideoResurrectUsed() && purchases.IsCanMakePurchase(PurchaseId::ResurrectVideo);
    View().resurrectVideoButtonGO->SetActive(video);
    View().resurrectCoinsButtonGO->SetActive(!video);
}

void DeathViewController::Hide() {
    Models().adsModel->HideBanner();
}

} // namespace Tolvan
