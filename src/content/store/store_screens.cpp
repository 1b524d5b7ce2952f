/*
 * Builds the store's screens from shared interface pieces. Each Build function puts a view on the
 * root, lays out the elements below it, and hands the view the labels, images and buttons it is to
 * work with. Names, prices and the balance start empty here and are left to the views. Clicks are
 * wired straight to methods of the same view. AddRewardCell serves both the product card and the
 * purchase popup, so a reward looks alike before and after it is bought.
 */
#include "content/store/store_screens.h"

#include "content/screens/control_pieces.h"
#include "content/tables/tables.h"
#include "game/shell/widgets/looping_animations.h"
#include "game/store/screens/coins_view.h"
#include "game/store/screens/purchase_result_popup.h"
#include "game/store/screens/store_buttons.h"
#include "game/store/screens/store_view.h"

namespace Tolvan {
namespace {

using Theme::step;
using Theme::touchSize;
using Theme::Hud::MenuButton;

constexpr Vec2 cardSize = productCardSize;
constexpr Vec2 cellSize{104};
// The store tables refuse a purchase that needs more cells than this, through mostRewardCells in
// store_tables.cpp. The two numbers must change together, or a table could pass the check and
// still hold a reward that the card has no room for.
constexpr int cardCells = 6;
constexpr float cardPadding = 1.5f * step;
// The free-coins badge, which watches the coin tab's advert.
constexpr std::string_view freeCoinsProduct = "coins_video";

Sprite CoinIcon() {
    return Sprite::Icon("coin");
}

// The slot's own Image serves as the cell's background, so the view colours the slot itself. An
// empty cell falls back to white at 35 percent.
StoreProductCellView& AddRewardCell(const Element& parent) {
    const SlotParts slot = AddSlot(parent);
    auto& cell = slot.element.Add<StoreProductCellView>();
    cell.iconImage = slot.icon;
    cell.backgroundImage = slot.element.GetNode().Get<Image>();
    cell.amountText = slot.count;
    cell.emptyBackgroundColor = WithAlpha(Colors::white, 0.35f);
    return cell;
}

// A button with a picture before its words.
ButtonView& AddBuyButton(const Element& parent, Sprite icon, const Wording& wording, Emphasis emphasis) {
    ButtonView& button = AddButton(parent, wording, emphasis);
    Element& element = ElementOf(button);
    // The button must take the size of the box around it, not that of its words, so fitting to
    // content is switched off before it is stretched.
    element.fitsContent = glm::bvec2{false};
    element.Stretch();
    // The label is already there when the icon is added, so the icon is moved to the front to
    // stand before the words. An empty sprite adds no icon, as for the real-price button.
    if (icon) AddIcon(element, std::move(icon), 56, Colors::white).GetNode().MakeFirstSibling();
    return button;
}

// View needs a Click method, which the button calls. The view sits on the root, while the button
// lies in the HUD area of its place. The button's element is returned so that a caller can hang
// more on it, as the free-coins button does with its badge.
template <class View>
Element& AddStoreOpeningButton(Element& root, MenuButton place, const char* icon) {
    auto& view = root.Add<View>();
    const Element& area = AddArea(root, "Place", Theme::Hud::MenuButtonArea(place));
    const HudButtonParts parts = AddHudButton(area, Sprite::Icon(icon));
    parts.button.OnClick.Wire(view, &View::Click);
    return parts.element;
}

} // namespace

StoreProductView& AddProductCard(const Element& list) {
    Element& card = list.AddChild("Product");
    card.Add<Image>(Theme::card);
    auto& view = card.Add<StoreProductView>();
    view.coinIcon = CoinIcon();

    // The column is held to the card's size less the padding, so long texts can't make one card
    // larger than its neighbours in the grid.
    Element& column = AddColumn(card, Spot::top, step);
    column.fitsContent = glm::bvec2{false};
    column.Stretch(cardPadding);
    view.nameText = AddLabel(column, {}, Theme::heading);
    view.limitationsText = AddLabel(column, {}, Theme::caption.Aligned(Spot::center).In(Theme::accent));
    view.containsText = AddLabel(column, {}, Theme::caption.Aligned(Spot::center));

    // The single icon and the grid of cells share this box. Six cells at three a line make two
    // lines, so it is two cells and one gap high: 2 * 104 + step / 2.
    const Element& stage = AddBox(column, "Reward", {cardSize.x - 2 * cardPadding, 2 * cellSize.y + step / 2});
    view.iconImage = AddIcon(stage, {}, 2 * cellSize.y, Colors::white);
    Element& cells = stage.AddChild("Cells");
    cells.Add<GridLayout>(cellSize, step / 2, cardCells / 2).alignment = Spot::center;
    view.cellsContainer = cells.GetNode();
    for (int i = 0; i < cardCells; ++i) view.cells.emplace_back(AddRewardCell(cells));

    view.descriptionText = AddLabel(column, {}, Theme::caption.Aligned(Spot::top));
    // The description takes the height that is left, which keeps the buy box at the bottom of the
    // card however short the texts are.
    Grow(view.descriptionText->GetElement());

    // The three buttons fill the same box, one over another: coins, an advert and real money.
    // Which of them shows is left to the view.
    const Element& buy = AddBox(column, "Buy", {cardSize.x - 2 * cardPadding, touchSize});
    view.buyCoinsButton = AddBuyButton(buy, CoinIcon(), {}, Emphasis::Main);
    view.coinsPriceText = view.buyCoinsButton->text;
    view.buyVideoButton = AddBuyButton(buy, Sprite::Icon("video"), UiText("Key_Watch_Advert"), Emphasis::Main);
    view.buyRealButton = AddBuyButton(buy, {}, {}, Emphasis::Plain);
    view.realPriceText = view.buyRealButton->text;
    // One handler serves all three, so BuyButtonClick has to learn the way of paying from the
    // view's own state.
    for (const Ref<ButtonView>& button : {view.buyCoinsButton, view.buyVideoButton, view.buyRealButton})
        button->button->OnClick.Wire(view, &StoreProductView::BuyButtonClick);
    return view;
}

void BuildCoinsView(Element& root) {
    auto& view = root.Add<CoinsView>();
    const Element& pill = root.AddChild("Balance");
    pill.Add<Image>(Theme::Rounded(Theme::glass));
    const Element& row = AddRow(pill, Spot::center, step / 2);
    AddIcon(row, CoinIcon(), 64, Colors::white);
    view.coinsText = AddShortLabel(row, {}, Theme::heading.Outlined());
}

void BuildStoreButtonView(Element& root) {
    AddStoreOpeningButton<StoreButtonView>(root, MenuButton::Store, "store");
}

void BuildFreeCoinsButtonView(Element& root) {
    const Element& button = AddStoreOpeningButton<FreeCoinsButtonView>(root, MenuButton::FreeCoins, "free_coins");
    const Element& badge = button.AddChild("Badge").Pin(Spot::topRight, Vec2{40}, Vec2{4, 4});
    badge.Add<Image>(Theme::Rounded(Theme::dangerFace));
    AddIcon(badge, Sprite::Icon("plus"), 24, Theme::ink);
    auto& pulse = badge.Add<ScaleAnimation>();
    pulse.scale2 = Vec3{1.2f};
    pulse.duration = 0.6f;
    badge.GetNode().SetActive(false);

    // The activator goes on the button and not on the badge, because the badge's node has just
    // been switched off.
    auto& activator = button.Add<FreeCoinsNotificationActivator>();
    activator.notificationObject = badge.GetNode();
    activator.productId = freeCoinsProduct;
}

void BuildStoreView(Element& root) {
    auto& view = root.Add<StoreView>();
    const WindowParts window = AddWindow(root, UiText("Key_Store"), {1800, 1040});
    window.close.button->OnClick.Wire(view, &StoreView::Close);

    const Element& top = AddRow(window.body, Spot::left, 2 * step);
    const Element& tabs = Grow(AddTabStrip(top));
    // The tabs come from the tables, so these must be loaded before the window is built. The view
    // finds each button by its category's id.
    for (const StoreCategory& category : Tables::Instance().store.categories)
        view.tabButtons[category.id] = AddTab(tabs, category.icon, UiText(category.nameKey));
    // The balance is shown in this box, which takes its width from the HUD's coins button plus a
    // step on either side.
    const Theme::Hud::Area coins = Theme::Hud::MenuButtonArea(MenuButton::Coins);
    view.subViewsContainer = AddBox(top, "Coins", {coins.size.x + 2 * step, touchSize}).GetNode();

    const ListParts list = AddGridList(window.body, cardSize);
    // Only one card is built here, however many products the tables list.
    view.productViews.emplace_back(AddProductCard(list.content));
}

void BuildPurchaseResultPopupView(Element& root) {
    auto& view = root.Add<PurchaseResultPopupView>();
    view.coinIcon = CoinIcon();
    const Element& popup = AddPopup(root, 1000);
    AddIcon(popup, Sprite::Icon("check"), 96, Theme::good);
    AddLabel(popup, UiText("Key_Purchase_Complete"), Theme::heading.Aligned(Spot::center));
    const Element& cells = AddRow(popup, Spot::center, step);
    for (int i = 0; i < cardCells; ++i) view.cells.emplace_back(AddRewardCell(cells));
    ButtonView& take = AddButton(popup, UiText("Key_Take"), Emphasis::Main);
    take.button->OnClick.Wire(view, &PurchaseResultPopupView::Close);
}

} // namespace Tolvan
