// The real game with the store's screens at hand, a clock set to a known day, and an advert network that the test
// plays by hand.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "game/store/ads_model.h"
#include "game/store/coins_model.h"
#include "game/store/screens/coins_view.h"
#include "game/store/screens/purchase_result_popup.h"
#include "game/store/screens/store_buttons.h"
#include "game/store/screens/store_view.h"
#include "kits/inventory/inventory.h"
#include "kits/inventory/item_register.h"
#include "support/screen_test.h"

namespace Tolvan {

// Stands in for the advert networks: one rewarded advert is ready whenever the test says so.
struct FakeAdverts {
    bool loaded = false;
    std::function<void(bool)> playing;
    int shown = 0;

    void Install(AdsModel& ads) {
        ads.OnIsRewardedLoaded = [this] { return loaded; };
        ads.OnShowRewarded = [this](std::function<void(bool)> result) {
            ++shown;
            playing = std::move(result);
        };
    }

    // To the end, or skipped.
    void Finish(bool watched) { std::exchange(playing, nullptr)(watched); }
};

class StoreTest : public GameTest {
protected:
    static inline const LocalTime day = LocalTime::FromDate(2031, 3, 14);

    StoreTest() {
        LocalClock::Set(day.PlusHours(12));
        InstallAdverts();
    }

    void InstallAdverts() { adverts.Install(*Models().adsModel); }

    void RestartAt(LocalTime moment) {
        Engine::Instance().Quit();
        Start();
        LocalClock::Set(moment);
        RunUntilControl();
        InstallAdverts();
    }

    static void TapButtonOf(ViewConfigID id) { Tap(*ShownView<IView>(id).GetNode().FindBelow<Button>()); }

    static StoreView& Store() { return ShownView<StoreView>(ViewConfigID::Store); }

    static std::vector<std::string> ShownProducts() {
        std::vector<std::string> ids;
        for (const Ref<StoreProductView>& card : Store().productViews)
            if (card->GetNode().IsActiveInTree()) ids.push_back(card->Product()->id);
        return ids;
    }

    static StoreProductView& Card(std::string_view id) {
        for (const Ref<StoreProductView>& card : Store().productViews)
            if (card->GetNode().IsActiveInTree() && card->Product()->id == id) return *card;
        Fail("the store shows no such card");
    }

    // The button of its price, scrolled into sight.
    static void Buy(std::string_view id) {
        const StoreProductView& card = Card(id);
        card.GetNode().FindAbove<ScrollView>()->Reveal(ElementOf(card));
        RunFrames();
        for (const Ref<ButtonView>& button : {card.buyCoinsButton, card.buyVideoButton, card.buyRealButton})
            if (button->GetNode().IsActiveInTree()) return Tap(*button);
        Fail("the card has no buy button");
    }

    static int InBag(std::string_view item) {
        return Models().playerGO->FindBelow<Inventory>()->GetItemAmount(*ItemRegister::Instance().Find(item));
    }

    static int Coins() { return Models().coinsModel->Coins(); }

    FakeAdverts adverts;
};

} // namespace Tolvan
