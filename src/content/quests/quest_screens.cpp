/*
 * Builds three pieces of the quest interface: the HUD button, the quest window and the message
 * panel. Each Build function adds a view component to the root, lays out elements under it and
 * stores in the view's fields the parts that change later; words given as {} are left for the view
 * to fill. The window stacks a tab strip over two panes, storyline and daily, of which the
 * storyline starts active. Shared helpers make the badges, gauges, coin labels and row cards.
 */
#include "content/quests/quest_screens.h"

#include "content/screens/control_pieces.h"
#include "engine/ui/layout.h"
#include "game/quests/panel/quests_messages.h"
#include "game/quests/screens/quest_badges.h"
#include "game/quests/screens/quests_button.h"
#include "game/quests/screens/quests_view.h"
#include "game/shell/widgets/looping_animations.h"

namespace Tolvan {
namespace {

using Theme::step;

constexpr float rowHeight = 150;
constexpr float rowIconSize = 96;
// The width of a daily row's reward column; a story row adds 60 to it for the button that stands
// beside the coins.
constexpr float rewardWidth = 150;
constexpr float barHeight = 20;
constexpr Vec2 chapterTabSize{120, Theme::touchSize};
// The most daily quests that the window shows: a whole set.
constexpr int dailyRows = 4;

// A red dot at a corner, shown by the badge component given.
template <class Badge>
Badge& AddBadge(const Element& parent) {
    const Element& dot = parent.AddChild("Badge").Pin(Spot::topRight, Vec2{32}, Vec2{4, 4});
    dot.Add<Image>(Theme::Rounded(Theme::dangerFace));
    auto& pulse = dot.Add<ScaleAnimation>();
    pulse.scale2 = Vec3{1.2f};
    pulse.duration = 0.6f;
    dot.GetNode().SetActive(false);
    // The component goes on the parent and not on the dot it switches, so hiding the dot does not
    // switch off the component too. A type used as Badge needs a notificationObject that takes a
    // node.
    auto& badge = parent.Add<Badge>();
    badge.notificationObject = dot.GetNode();
    return badge;
}

// A gauge: a well, and over it a fill from the left.
Image& AddFill(Element& bar) {
    // This overload makes the element it is given into the gauge; the one for a const row adds a
    // new bar inside the row. The constness of the argument picks between them, so the gauge rows
    // below must be held as const Element&, or the whole row would become the gauge.
    bar.Add<Image>(Theme::Rounded(Theme::well));
    Image& fill = AddPanel(bar, Theme::Rounded(Theme::tinted), Theme::good);
    fill.fillMethod = FillMethod::Horizontal;
    return fill;
}

// As wide as there is room in its row.
Image& AddFill(const Element& row) {
    Element& bar = Grow(row.AddChild("Progress"));
    // Centred on the row's line rather than stretched across it, so that it keeps its own height.
    bar.anchorMin.y = bar.anchorMax.y = 0.5f;
    bar.sizeOffset.y = barHeight;
    return AddFill(bar);
}

// The coins that a row pays, beside its coin.
Label& AddCoins(const Element& parent) {
    // The caller gets the label alone; to hide the coin as well it has to hide an element around
    // both, as rewardGO does.
    const Element& coins = AddRow(parent, Spot::center, step / 2);
    AddIcon(coins, Sprite::Icon("coin"), 44, Colors::white);
    return AddShortLabel(coins, {}, Theme::strong);
}

Element& AddRowCard(const Element& list, std::string name) {
    Element& element = list.AddChild(std::move(name));
    element.sizeOffset.y = rowHeight;
    auto& layout = element.Add<StackLayout>(Direction::Row, 2 * step);
    layout.padding = {2 * step, step};
    layout.alignment = Spot::left;
    element.Add<Image>(Theme::card);
    return element;
}

// The words and the gauge of a row, which take what room its icon and reward leave.
Element& AddMiddle(const Element& row) {
    Element& middle = Grow(AddColumn(row, Spot::left, step / 2));
    // Otherwise the column would shrink to its words, and the gauge in it would have no spare
    // width to grow into.
    middle.fitsContent.x = false;
    return middle;
}

MainQuestView& AddStoryRow(const Element& list) {
    Element& element = AddRowCard(list, "Quest");
    auto& row = element.Add<MainQuestView>();
    row.canvasGroup = element.Add<OpacityGroup>();
    row.iconImage = AddIcon(element, {}, rowIconSize, Colors::white);
    const Element& middle = AddMiddle(element);
    row.descriptionText = AddLabel(middle, {}, Theme::strong.Aligned(Spot::left));
    const Element& gauge = AddRow(middle, Spot::left, step);
    gauge.GetNode().name = "Gauge";
    row.progressFillImage = AddFill(gauge);
    row.progressText = AddShortLabel(gauge, {}, Theme::caption);

    // Side by side: a coin over the button would be taller than the row.
    Element& reward = AddRow(element, Spot::right, step);
    reward.sizeOffset.x = rewardWidth + 60;
    row.rewardGO = reward.GetNode();
    row.coinsRewardText = AddCoins(reward);
    row.completeButton = AddButton(reward, UiText("Key_Quest_Take_Reward"), Emphasis::Main);
    row.completeButton->GetNode().name = "Collect";
    // Beside the reward and not inside it, so it can show while rewardGO is hidden.
    row.completedText = AddShortLabel(element, UiText("Key_Quest_Done"), Theme::strong.In(Theme::good));
    return row;
}

QuestView& AddDailyRow(const Element& list) {
    Element& element = AddRowCard(list, "DailyQuest");
    auto& row = element.Add<QuestView>();
    row.iconImage = AddIcon(element, {}, rowIconSize, Colors::white);
    const Element& middle = AddMiddle(element);
    row.descriptionText = AddLabel(middle, {}, Theme::strong.Aligned(Spot::left));
    const Element& gauge = AddRow(middle, Spot::left, step);
    row.progressFillImage = AddFill(gauge);
    row.progressText = AddShortLabel(gauge, {}, Theme::caption);
    row.inProgressText = AddShortLabel(gauge, UiText("Key_In_Progress"), Theme::caption.In(Theme::accent));

    Element& rewards = AddColumn(element, Spot::center, step / 4);
    rewards.fitsContent.x = false;
    // A fixed width, as for the actions below, so the columns line up from card to card however
    // long the numbers are.
    rewards.sizeOffset.x = rewardWidth;
    row.coinsRewardText = AddCoins(rewards);
    row.experienceRewardText = AddShortLabel(rewards, {}, Theme::caption.In(Theme::experience));

    Element& actions = AddColumn(element, Spot::center, step / 2);
    actions.fitsContent.x = false;
    actions.sizeOffset.x = 250;
    row.takeButton = AddButton(actions, UiText("Key_Quest_Take_Reward"), Emphasis::Main);
    row.takeButton->GetNode().name = "Collect";
    row.completeVideoButton = AddButton(actions, UiText("Key_Quest_Video"));
    row.completeVideoButton->GetNode().name = "Video";
    // AddIcon puts it behind the button's words; moved to the front, it stands before them.
    AddIcon(ElementOf(*row.completeVideoButton), Sprite::Icon("video"), 44, Colors::white).GetNode().MakeFirstSibling();
    return row;
}

QuestsTabsButtonView& AddChapterTab(const Element& strip) {
    Element& element = AddBox(strip, "Chapter", chapterTabSize);
    auto& tab = element.Add<QuestsTabsButtonView>();
    DressTab(tab, {}, "I");
    Element& lock = ElementOf(AddIcon(element, Sprite::Icon("lock"), 36, Theme::mutedInk));
    // Set 6 in from the corner and kept out of the layout, so the lock lies over the tab and does
    // not push its numeral aside. The ring below is kept out likewise.
    lock.Pin(Spot::bottomRight, Vec2{36}, Vec2{-6, 6}).ignoresLayout = true;
    tab.lockGO = lock.GetNode();
    Element& ring = ElementOf(AddPanel(element, Theme::Ring(4, Theme::radius), Theme::ink));
    ring.ignoresLayout = true;
    tab.selectedActiveObject = ring.GetNode();
    AddBadge<ChapterNotificationActivator>(element);
    return tab;
}

void AddStoryline(QuestsView& view, const Element& body) {
    Element& tab = Grow(AddColumn(body, Spot::top, step));
    tab.fitsContent = glm::bvec2{false};
    tab.GetNode().name = "Storyline";
    view.storylineTab.tabGO = tab.GetNode();

    Element& header = AddRow(tab, Spot::left, 2 * step);
    // A set height, so the list below does not move when the take button comes and goes.
    header.fitsContent.y = false;
    header.sizeOffset.y = Theme::touchSize;
    const Element& chapters = AddRow(header, Spot::left, step / 2);
    // One tab and one story row are built here, each the first of its list, whereas the daily pane
    // gets its full dailyRows at once.
    view.storylineTab.chapterButtons.emplace_back(AddChapterTab(chapters));
    view.storylineTab.chapterNameText = AddLabel(header, {}, Theme::heading.Aligned(Spot::left).In(Theme::accent));

    const Element& reward = AddRow(header, Spot::right, step);
    // Holds the caption and the coins alone. The status and the button are its siblings, so each
    // of the three can be shown without the others.
    view.storylineTab.rewardGO = AddRow(reward, Spot::center, step / 2).GetNode();
    const Element& rewardRow = *view.storylineTab.rewardGO->Get<Element>();
    AddShortLabel(rewardRow, UiText("Key_Chapter_Reward"), Theme::caption);
    view.storylineTab.chapterCoinsRewardText = AddCoins(rewardRow);
    view.storylineTab.chapterStatusText = AddShortLabel(reward, {}, Theme::strong.In(Theme::good));
    view.storylineTab.chapterTakeButton = AddButton(reward, UiText("Key_Quest_Take_Reward"), Emphasis::Main);
    view.storylineTab.chapterTakeButton->GetNode().name = "TakeChapter";

    const ListParts list = AddList(tab);
    view.storylineTab.questViewList.emplace_back(AddStoryRow(list.content));
}

void AddDaily(QuestsView& view, const Element& body) {
    Element& tab = Grow(AddColumn(body, Spot::top, step));
    tab.fitsContent = glm::bvec2{false};
    tab.GetNode().name = "Daily";
    view.dailyQuestsTab.tabGO = tab.GetNode();
    const ListParts list = AddList(tab);
    for (int row = 0; row < dailyRows; ++row) view.dailyQuestsTab.questViewList.emplace_back(AddDailyRow(list.content));

    // On a card of its own, so that the day's end reads as a message and not as an empty list.
    Element& timer = AddColumn(list.content, Spot::center, step);
    timer.GetNode().name = "NextQuests";
    timer.GetNode().Get<Layout>()->padding = Insets{3 * step};
    timer.Add<Image>(Theme::card);
    AddIcon(timer, Sprite::Icon("hourglass"), 96, Theme::mutedInk);
    AddLabel(timer, UiText("Key_All_Quests_Taken"), Theme::body.Aligned(Spot::center));
    AddLabel(timer, UiText("Key_Next_Quests_In"), Theme::caption.Aligned(Spot::center));
    view.dailyQuestsTab.nextQuestsTimerText = AddShortLabel(timer, {}, Theme::title.In(Theme::accent));
    view.dailyQuestsTab.nextQuestsTimerGO = timer.GetNode();
    // The window opens on the storyline.
    timer.GetNode().SetActive(false);
    // Both panes grow to fill the same column, so with both active they would share its height.
    tab.GetNode().SetActive(false);
}

} // namespace

void BuildQuestsButtonView(Element& root) {
    auto& view = root.Add<QuestsButtonView>();
    const Element& area = AddArea(root, "Place", Theme::Hud::MenuButtonArea(Theme::Hud::MenuButton::Quests));
    const HudButtonParts parts = AddHudButton(area, Sprite::Icon("scroll"));
    parts.button.OnClick.Wire(view, &QuestsButtonView::Click);
    AddBadge<QuestsNotificationActivator>(parts.element);
}

// It lies inside the main menu's frame, which gives it its title and its close button.
void BuildQuestsView(Element& root) {
    auto& view = root.Add<QuestsView>();
    Element& column = AddColumn(root, Spot::top, step);
    column.fitsContent = glm::bvec2{false};
    column.Stretch(step / 4);

    const Element& strip = AddTabStrip(column);
    view.storylineButton = AddTab(strip, Sprite::Icon("flag"), UiText("Key_Storyline"));
    // The badges sit on the tabs and not in the panes, so a pane that is hidden can still call for
    // attention.
    AddBadge<MainQuestsNotificationActivator>(ElementOf(*view.storylineButton));
    view.dailyQuestsButton = AddTab(strip, Sprite::Icon("hourglass"), UiText("Key_Daily_Quests"));
    AddBadge<DailyQuestsNotificationActivator>(ElementOf(*view.dailyQuestsButton));

    AddStoryline(view, column);
    AddDaily(view, column);
}

void BuildQuestsMessagesView(Element& root) {
    auto& view = root.Add<QuestsMessagesView>();
    const Theme::Hud::Area& area = Theme::Hud::quest;
    Element& place = AddArea(root, "Place", area);
    // The panel slides out of this place and can grow past its bottom; clipping would cut it off
    // in both cases.
    place.clipsChildren = false;

    // Hangs from the top of its place and grows downwards when the words take two lines.
    Element& panel = place.AddChild("Panel");
    panel.anchorMin.y = panel.pivot.y = 1;
    panel.sizeOffset.y = area.size.y;
    panel.fitsContent.y = true;
    panel.takesTouches = true;
    panel.Add<Image>(Theme::glass);
    panel.Add<Button>().OnClick.Wire(view, &QuestsMessagesView::Click);
    auto& layout = panel.Add<StackLayout>(Direction::Row, step);
    layout.padding = {step, step};
    layout.alignment = Spot::left;
    view.panel = panel;
    // Left by the panel's width and by the distance its place stands in from the edge. For a place
    // at the left edge, 400 wide and 20 in, x is -420, which is just out of sight.
    view.hidePosition = {-area.size.x - area.offset.x, 0};
    view.showPosition = {0, 0};
    view.normalTextColor = Theme::ink;
    view.animationTextColor = Theme::accent;

    view.icon = AddIcon(panel, {}, 72, Colors::white);
    Element& middle = Grow(AddColumn(panel, Spot::left, step / 2));
    middle.fitsContent.x = false;
    view.textMessage = AddLabel(middle, {}, Theme::strong.Aligned(Spot::left));
    // The area's width less the icon's 72 and four steps for padding and gaps: 600 wide with steps
    // of 10 would give 488. A new icon size above has to be repeated here. AddBox returns an
    // element that can be changed, so AddFill makes that box itself the gauge.
    view.progressFillImage = AddFill(AddBox(middle, "Progress", {area.size.x - 72 - 4 * step, barHeight}));
    view.notificationIcon = AddIcon(panel, Sprite::Icon("question"), 40, Theme::accent).GetNode();
    view.notificationIcon->SetActive(false);
}

} // namespace Tolvan
