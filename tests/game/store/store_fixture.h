// The real game with the store's screens at hand, a clock set to a known day, and our own advert networks.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "game/store/coins_model.h"
#include "game/store/screens/coins_view.h"
#include "game/store/screens/purchase_result_popup.h"
#include "game/store/screens/store_buttons.h"
#include "game/store/screens/store_view.h"
#include "kits/inventory/inventory.h"
#include "kits/inventory/item_register.h"
#include "support/adverts.h"
#include "support/screen_test.h"

namespace Tolvan {

// Apart from the constructor the helpers are static and look up the shown view or the model anew
// at each call, so they still work after a restart within a test.
class StoreTest : public GameTest {
protected:
    static inline const LocalTime day = LocalTime::FromDate(2031, 3, 14);

    // Noon leaves half a day on either side, so a test can move by an hour and stay on the same
    // date.
    StoreTest() { LocalClock::Set(day.PlusHours(12)); }

    static void TapButtonOf(ViewConfigID id) { Tap(*ShownView<IView>(id).GetNode().FindBelow<Button>()); }

    static StoreView& Store() { return ShownView<StoreView>(ViewConfigID::Store); }

    static std::vector<std::string> ShownProducts() {
        std::vector<std::string> ids;
        // A longer tab leaves spare cards in the list, so the hidden ones are skipped.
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
        // Buy taps without checking that the purchase can succeed, so it also serves tests in
        // which the pack must be refused.
        const StoreProductView& card = Card(id);
        card.GetNode().FindAbove<ScrollView>()->Reveal(ElementOf(card));
        // The scrolled list needs frames to settle before the button is tapped at its new place.
        RunFrames();
        for (const Ref<ButtonView>& button : {card.buyCoinsButton, card.buyVideoButton, card.buyRealButton})
            if (button->GetNode().IsActiveInTree()) return Tap(*button);
        Fail("the card has no buy button");
    }

    static int InBag(std::string_view item) {
        // The name must be a registered item, since the result of Find is dereferenced.
        return Models().playerGO->FindBelow<Inventory>()->GetItemAmount(*ItemRegister::Instance().Find(item));
    }

    static int Coins() { return Models().coinsModel->Coins(); }
};

} // namespace Tolvan
