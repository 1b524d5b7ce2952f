#include "game/player/death/death_view.h"

#include "game/framework/models_holder.h"
#include "game/player/death/player_death_model.h"
#include "game/store/ads_model.h"
#include "game/store/purchases_model.h"
#include "kits/localization/localization.h"

#include <fmt/format.h>

#include <cmath>

namespace Tolvan {

void DeathViewController::Show() {
    const PlayerDeathModel& death = *Models().playerDeathModel;
    const PurchasesModel& purchases = *Models().purchasesModel;
    View().penaltyText->SetText(fmt::format(
        "-{}% {}\n-{} Exp", std::lround(death.EquipmentDurabilityRelativePenalty() * 100),
        Localization::Instance().Text("UI Table", "Key_Equipment_Durability"), death.GetExperiencePenalty()));
    const Purchase* coins = purchases.GetPurchase(PurchaseId::ResurrectCoins);
    View().resurrectCoinsPriceText->SetText(std::to_string(coins ? coins->coinsPrice : 0));

    const bool video = !death.VideoResurrectUsed() && purchases.IsCanMakePurchase(PurchaseId::ResurrectVideo);
    View().resurrectVideoButtonGO->SetActive(video);
    View().resurrectCoinsButtonGO->SetActive(!video);

    if (!purchases.AnyRealMoneyPurchaseWasMade()) Models().adsModel->ShowBanner();
}

void DeathViewController::Hide() {
    Models().adsModel->HideBanner();
}

} // namespace Tolvan
