/*
 * Draws the talents window from the model and passes the player's clicks back to it. Show
 * subscribes to changes of points and of level, and both lead to Refresh, which redraws the
 * points, the tiles, the selected talent and the reset button. Learn and the confirmed reset only
 * change the model: the event it raises brings the redraw. The selected type is the one piece of
 * state that the window keeps between redraws.
 */
#include "game/player/talents/player_attributes_view.h"

#include "game/framework/models_holder.h"
#include "game/player/leveling/leveling_model.h"
#include "game/shell/messages/question_popup.h"
#include "game/store/purchases_model.h"
#include "game/store/store_data_view_controller.h"
#include "kits/localization/localization.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Tolvan {
namespace {

PlayerAttributesModel& Attributes() {
    return *Models().playerAttributesModel;
}

std::string UiString(std::string_view key) {
    return Localization::Instance().Text("UI Table", key);
}

std::string OtherString(std::string_view key) {
    return Localization::Instance().Text("Other Table", key);
}

// The bonus that the talent gives now, and what the next level adds to it or that there is none.
std::string ValueText(const AttributeLevelsData& settings, int spent) {
    const auto levels = static_cast<int>(settings.levelsData.size());
    // With level bonuses of 5, 12 and 20, one point spent gives now 5 and next 12, so the text
    // reads +5 and (+7). With three spent, next equals now and the maximum is shown instead.
    const float now = Attributes().GetAttributeBonusValue(settings.attributeType, spent);
    // Past the last level the bonus stays, and a saved count can stand at the largest number.
    const float next = Attributes().GetAttributeBonusValue(settings.attributeType, spent < levels ? spent + 1 : spent);
    const std::string valueName = OtherString(settings.valueName);
    const bool nothing = now == 0 && next == 0;
    // An unlearned talent shows only what its first level would add, and no text at all if that is
    // zero.
    if (spent == 0) return nothing ? "" : fmt::format("{0} <color=#00ff00>(+{1})", valueName, next - now);
    if (spent < levels) return fmt::format("{0} +{1} <color=#00ff00>(+{2})", valueName, now, next - now);
    const std::string maximum = OtherString("Key_Mex_Level");
    // A talent whose bonus is zero has no figure worth showing, so the maximum stands alone.
    if (nothing) return "<color=#00ff00>" + maximum;
    return fmt::format("{0} +{1} <color=#00ff00>({2})", valueName, now, maximum);
}

} // namespace

void PlayerAttributesViewController::Show() {
    View().learnButton->AddListener(this, &PlayerAttributesViewController::Learn);
    View().resetButton->AddListener(this, &PlayerAttributesViewController::Reset);
    subscriptions.Add(Attributes().OnSpendedPointsChanged, this, &PlayerAttributesViewController::Refresh);
    subscriptions.Add(Models().levelingModel->OnLevelChanged, this, &PlayerAttributesViewController::Refresh);
    // Each opening starts from Health, set before Refresh because Refresh selects whatever type is
    // stored here.
    selectedAttributeType = AttributeType::Health;
    Refresh();
}

void PlayerAttributesViewController::Hide() {
    View().learnButton->RemoveListener(this, &PlayerAttributesViewController::Learn);
    View().resetButton->RemoveListener(this, &PlayerAttributesViewController::Reset);
    // RefreshTiles gave the tiles this handler. It is taken off the switched-off ones too, and the
    // next opening adds it again to those in use.
    for (const Ref<AttributeView>& tile : View().attributeViews)
        tile->OnClick.Remove(this, &PlayerAttributesViewController::Select);
}

void PlayerAttributesViewController::HideQuestionPopup() {
    questionPopupView.Hide();
}

void PlayerAttributesViewController::Refresh() {
    RefreshPoints();
    RefreshTiles();
    // Comes after RefreshTiles, since Select reads the type and the active state that the tiles
    // have just been given.
    Select(selectedAttributeType);
    RefreshResetButton();
}

void PlayerAttributesViewController::RefreshPoints() const {
    View().pointsText->SetText(
        fmt::format("{} {}", UiString("Key_Talents_Points"), Attributes().GetAvailableFreePoints()));
}

// Matches tiles to table entries by position and reuses them from one refresh to the next. With
// one authored tile and 13 entries, the first call makes 12 copies and later calls none. The list
// must hold its authored tile, since front() on an empty vector is undefined.
void PlayerAttributesViewController::RefreshTiles() {
    std::vector<Ref<AttributeView>>& tiles = View().attributeViews;
    std::size_t index = 0;
    for (const AttributeLevelsData& settings : Attributes().AttributeLevelDataSettings()) {
        if (index == tiles.size()) tiles.emplace_back(CloneOf(*tiles.front()));
        // Taken only after the list may have grown, so the index is valid for a fresh copy as
        // well.
        AttributeView& tile = *tiles[index++];
        const int spent = Attributes().GetSpendedPoints(settings.attributeType);
        const float bonus = Attributes().GetAttributeBonusValue(settings.attributeType);
        tile.SetType(settings.attributeType);
        tile.levelText->SetText(fmt::format("{} {}", UiString("Key_Lvl"), spent));
        tile.valueText->SetText(spent > 0 && bonus > 0 ? fmt::format("+{}", bonus) : "");
        tile.nameText->SetText(OtherString(settings.name));
        tile.icon->sprite = settings.Icon;
        tile.background->SetColor(spent > 0 ? tile.learnedColor : tile.normalColor);
        tile.GetNode().SetActive(true);
        // This runs again at each change of points or level, so the handler is removed before it
        // is added. Otherwise handlers could pile up and one click select several times over.
        tile.OnClick.Remove(this, &PlayerAttributesViewController::Select);
        tile.OnClick.Add(this, &PlayerAttributesViewController::Select);
    }
    // Tiles beyond the table are switched off but kept, ready for a longer table.
    for (; index < tiles.size(); ++index) tiles[index]->GetNode().SetActive(false);
}

void PlayerAttributesViewController::Select(AttributeType type) {
    selectedAttributeType = type;
    // A switched-off tile still carries the type it had last, so the type alone does not decide
    // the border.
    for (const Ref<AttributeView>& tile : View().attributeViews)
        tile->selectionBorder->SetActive(tile->GetNode().IsActive() && tile->Type() == type);
    // For a type that the table lacks, the description keeps what it showed before.
    if (const AttributeLevelsData* settings = Attributes().FindSettings(type)) FillDescription(*settings);
}

void PlayerAttributesViewController::FillDescription(const AttributeLevelsData& settings) const {
    const int spent = Attributes().GetSpendedPoints(settings.attributeType);
    const auto levels = static_cast<int>(settings.levelsData.size());
    const std::string name = OtherString(settings.name);
    View().talentValueText->SetText(ValueText(settings, spent));
    View().talentIcon->sprite = settings.Icon;
    View().talentNameText->SetText(spent > 0 ? fmt::format("{0} (Lvl {1})", name, spent) : name);
    View().talentDescriptionText->SetText(OtherString(settings.description));

    const bool canUpgrade = Attributes().CanUpgradeAttribute(settings.attributeType);
    // This is the check that Learn relies on, since neither Learn nor SetSpendedPoints makes one:
    // the level must be open and a point must be free.
    View().learnButton->SetInteractable(canUpgrade && Attributes().GetAvailableFreePoints() > 0);
    // Levels count from one and the vector from zero, so the count spent is also the index of the
    // next level: with 2 spent, levelsData[2] is the third. The two bounds keep that index valid,
    // and a fully learned talent shows no unlock text.
    const bool locked = !canUpgrade && spent >= 0 && spent < levels;
    View().levelUnlockGO->SetActive(locked);
    if (locked)
        View().levelUnlockText->SetText(
            fmt::format("{0} {1}", UiString("Key_Unlocks_At"),
                        settings.levelsData[static_cast<std::size_t>(spent)].openPlayerLevel));
}

void PlayerAttributesViewController::RefreshResetButton() const {
    const int spent = Attributes().GetAllSpendedAttributesPoints();
    View().resetButton->GetNode().SetActive(spent > 0);
    // The price is written only while the button shows, as the hidden button needs none.
    if (spent > 0) View().resetPriceText->SetText(std::to_string(ResetPrice()));
}

void PlayerAttributesViewController::Learn() {
    Attributes().SetSpendedPoints(selectedAttributeType, Attributes().GetSpendedPoints(selectedAttributeType) + 1);
}

void PlayerAttributesViewController::Reset() {
    // A player who cannot pay is sent to the store's coins tab and is not asked the question.
    if (!Models().purchasesModel->IsCanMakePurchaseForCoins(PurchaseId::ResetTalentsPointsCoins, ResetPrice())) {
        Views().Show(ViewConfigID::Store, nullptr, StoreDataViewController(std::string(coinsStoreTab)));
        return;
    }
    QuestionPopupViewControllerData question;
    question.questionText = UiString("Key_Reset_Talents_Points");
    question.yesButtonText = UiString("Key_Yes");
    question.noButtonText = UiString("Key_No");
    // Captures nothing, so it does not depend on this controller still being there when the answer
    // comes. The price is worked out again at that moment, from the points spent by then.
    question.yesClickCallback = [] {
        Models().purchasesModel->MakePurchaseForCoins(PurchaseId::ResetTalentsPointsCoins, ResetPrice(),
                                                      [](bool success, const std::optional<PurchaseReward>&) {
                                                          // The points go back only once the purchase reports
                                                          // success; a failed one leaves the talents as they
                                                          // were.
                                                          if (success) Attributes().ResetAllPoints();
                                                      });
    };
    questionPopupView.Show(ViewConfigID::QuestionPopup, nullptr, std::move(question));
}

// No more than the largest balance, whatever a saved game's counts come to.
int PlayerAttributesViewController::ResetPrice() {
    // Multiplied in 64 bits: 7 points at a price of 3 cost 21, while 1,000,000,000 points would
    // come to 3,000,000,000, which an int cannot hold, and are cut to its maximum.
    const std::int64_t price =
        std::int64_t{Attributes().GetAllSpendedAttributesPoints()} * Attributes().ResetOnePointPrice();
    return static_cast<int>(std::min<std::int64_t>(price, std::numeric_limits<int>::max()));
}

} // namespace Tolvan
