#include "kits/services/advert_display.h"

#include "engine/core/node.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "kits/localization/localization.h"
#include "kits/localization/localized_label.h"

#include <cmath>

namespace Tolvan {
namespace {

// The words, in the look's string table. The two that count down have "{0}" where the seconds go.
constexpr std::string_view advertKey = "Key_Advert";
constexpr std::string_view titleKey = "Key_Advert_Title";
constexpr std::string_view pitchKey = "Key_Advert_Pitch";
constexpr std::string_view bannerKey = "Key_Advert_Banner";
constexpr std::string_view closeKey = "Key_Advert_Close";
constexpr std::string_view closeInKey = "Key_Advert_Close_In";
constexpr std::string_view skipKey = "Key_Advert_Skip";
constexpr std::string_view rewardInKey = "Key_Advert_Reward_In";
constexpr std::string_view rewardEarnedKey = "Key_Advert_Reward_Earned";

constexpr float gap = 24;
constexpr float touchSize = 100;
constexpr Vec2 fullScreenSize{1240, 860};

Element& AddStack(const Element& parent, Direction direction, Vec2 alignment, Insets padding = {}) {
    Element& stack = parent.AddChild(direction == Direction::Row ? "Row" : "Column");
    stack.fitsContent = glm::bvec2{true};
    auto& layout = stack.Add<StackLayout>(direction, gap);
    layout.alignment = alignment;
    layout.padding = padding;
    return stack;
}

// Short, on one line, in a row.
Label& AddWords(const Element& parent, const AdvertType& type, const std::string& table, std::string_view key,
                bool inRow = true) {
    Element& element = parent.AddChild("Label");
    element.fitsContent = {inRow, true};
    auto& label = element.Add<Label>("", type.style, type.color);
    if (!key.empty()) element.Add<LocalizedLabel>(table, std::string(key));
    return label;
}

Label& AddFixedWords(const Element& parent, const AdvertType& type, std::string_view text) {
    Element& element = parent.AddChild("Label");
    element.fitsContent = glm::bvec2{true};
    return element.Add<Label>(text, type.style, type.color);
}

// In a row, at its own height rather than the row's.
Element& Centred(Element& element) {
    element.anchorMin.y = element.anchorMax.y = element.pivot.y = 0.5f;
    return element;
}

void AddMark(const Element& row, const AdvertLook& look, std::string_view network) {
    const Element& mark = Centred(AddStack(row, Direction::Row, Spot::center, {gap, 8}));
    mark.Add<Image>(look.mark);
    AddWords(mark, look.onMark, look.wordsTable, advertKey);
    AddFixedWords(row, look.caption, network);
}

Element& AddGap(const Element& row) {
    Element& room = row.AddChild("Room");
    room.grow = 1;
    return room;
}

std::string Counting(const std::string& table, std::string_view key, int seconds) {
    std::string text = Localization::Instance().Text(table, key);
    if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(seconds));
    return text;
}

} // namespace

void AdvertPlayer::Enabled() {
    elapsed = 0;
    Refresh();
}

void AdvertPlayer::Frame() {
    const bool hadPlayed = HasPlayed();
    const int shownBefore = static_cast<int>(std::ceil(seconds - elapsed));
    elapsed = std::min(elapsed + Time::RealDelta(), seconds);
    progress->SetFillAmount(static_cast<float>(elapsed / seconds));
    if (hadPlayed == HasPlayed() && shownBefore == static_cast<int>(std::ceil(seconds - elapsed))) return;
    Refresh();
}

void AdvertPlayer::Refresh() const {
    const int left = static_cast<int>(std::ceil(seconds - elapsed));
    const bool rewarded = format == AdvertFormat::Rewarded;
    if (HasPlayed())
        status->SetText(rewarded ? Localization::Instance().Text(wordsTable, rewardEarnedKey) : "");
    else
        status->SetText(Counting(wordsTable, rewarded ? rewardInKey : closeInKey, left));
    close->GetNode().SetActive(rewarded || HasPlayed());
    closeText->SetText(Localization::Instance().Text(wordsTable, rewarded && !HasPlayed() ? skipKey : closeKey));
}

void AdvertPlayer::Close() {
    const bool played = HasPlayed();
    GetNode().Destroy();
    OnClosed.Raise(played);
}

Node& AddBannerAdvert(Node& canvas, const AdvertLook& look, std::string_view network) {
    auto& strip = canvas.AddInactiveChild("Banner").Add<Element>();
    strip.anchorMax.y = 0;
    strip.pivot = Spot::bottom;
    strip.sizeOffset.y = bannerHeight;
    strip.takesTouches = true;
    strip.Add<Canvas>(look.bannerSortingOrder);
    strip.Add<AdvertBanner>();
    PanelStyle flat = look.panel;
    flat.radius = 0;
    strip.Add<Image>(flat);

    Element& row = AddStack(strip, Direction::Row, Spot::left, {2 * gap, 0}).Stretch();
    row.fitsContent = glm::bvec2{false};
    AddMark(row, look, network);
    Label& pitch = AddWords(row, look.body, look.wordsTable, bannerKey, false);
    pitch.GetElement().grow = 1;
    AddWords(row, look.caption, look.wordsTable, titleKey);
    row.AddChild("Picture").Pin(Spot::center, {2 * touchSize, touchSize}).Add<Image>(look.picture);
    strip.GetNode().SetActive(true);
    return strip.GetNode();
}

AdvertPlayer& AddFullScreenAdvert(Node& canvas, const AdvertLook& look, std::string_view network, AdvertFormat format,
                                  double seconds) {
    auto& screen =
        canvas.AddInactiveChild(format == AdvertFormat::Rewarded ? "Rewarded" : "Interstitial").Add<Element>();
    screen.takesTouches = true;
    screen.Add<Image>(PanelStyle{}, look.shade);
    auto& player = screen.Add<AdvertPlayer>();
    player.format = format;
    player.seconds = seconds;
    player.wordsTable = look.wordsTable;

    Element& card = AddStack(screen, Direction::Column, Spot::top, {3 * gap, 2 * gap});
    card.Pin(Spot::center, fullScreenSize);
    card.fitsContent = glm::bvec2{false};
    card.Add<Image>(look.panel);

    // As tall with its button as without.
    Element& header = AddStack(card, Direction::Row, Spot::left);
    header.fitsContent.y = false;
    header.sizeOffset.y = touchSize;
    AddMark(header, look, network);
    AddGap(header);
    Element& close = Centred(AddStack(header, Direction::Row, Spot::center, {2 * gap, 0}));
    close.fitsContent.y = false;
    close.sizeOffset.y = touchSize;
    close.Add<Image>(look.button);
    player.close = close.Add<Button>();
    player.closeText = AddWords(close, look.heading, look.wordsTable, {});
    player.close->OnClick.Add(&player, &AdvertPlayer::Close);

    Element& picture = card.AddChild("Picture");
    picture.grow = 1;
    picture.Add<Image>(look.picture);
    picture.Add<Button>().OnClick.Add(&player, [&player] { player.OnClicked.Raise(); });
    AddWords(card, look.heading, look.wordsTable, titleKey, false);
    AddWords(card, look.body, look.wordsTable, pitchKey, false);

    player.status = AddWords(card, look.caption, look.wordsTable, {}, false);
    Element& track = card.AddChild("Track");
    track.sizeOffset.y = gap;
    track.Add<Image>(look.track);
    auto& fill = track.AddChild("Fill").Add<Image>(look.fill);
    fill.SetFillAmount(0);
    player.progress = fill;
    screen.GetNode().SetActive(true);
    return player;
}

} // namespace Tolvan
