/*
 * Chooses the line on the HUD panel, draws it and handles a tap on it. QuestsMessagesController
 * listens to the story and, on each change, asks QuestsMessagesModel for a quest, the chapter line
 * or nothing. The model only passes the request on as an event, which QuestsMessagesViewController
 * turns into text, icon and bar on the view. That controller remembers which quest is showing, and
 * both step progress and taps are judged by that memory.
 */
#include "game/quests/panel/quests_messages.h"

#include "game/framework/models_holder.h"
#include "game/framework/views/views_mapper.h"
#include "game/quests/conditions/quest_condition.h"
#include "game/quests/story/main_quests_model.h"
#include "game/shell/menu/main_menu.h"
#include "kits/inventory/inventory.h"
#include "kits/inventory/item_register.h"
#include "kits/inventory/recipes.h"
#include "kits/localization/localization.h"

#include <algorithm>

namespace Tolvan {
namespace {

std::string OtherText(std::string_view key) {
    return Localization::Instance().Text("Other Table", key);
}

MainQuestsModel& Story() {
    return *Models().mainQuestsModel;
}

// Without a recipe id only the tab is chosen.
void OpenMenu(MainMenuTabs tab, std::optional<std::uint32_t> recipe = {}) {
    Models().mainMenuViewModel->Show(tab, recipe);
}

// The first recipe whose main output is the item.
const CraftingRecipe* RecipeFor(const ItemDefinition* item) {
    // The empty check comes first, because MainOutput needs an output to return.
    for (const CraftingRecipe& recipe : RecipeRegister::Instance().Recipes())
        if (!recipe.output.empty() && SameItem(recipe.MainOutput().definition, item)) return &recipe;
    return nullptr;
}

void OpenCraftFor(const ItemDefinition* item) {
    // An item that no recipe makes leads to the quests tab, so a tap still opens something.
    if (const CraftingRecipe* recipe = RecipeFor(item))
        OpenMenu(MainMenuTabs::Craft, recipe->id);
    else
        OpenMenu(MainMenuTabs::Quests);
}

const ItemDefinition* BuildingItemPlacing(const std::string& buildingName) {
    for (const ItemDefinition& item : ItemRegister::Instance().Definitions())
        if (item.category && item.category->name == "Buildings" &&
            item.Get<std::string>("BuildingPieceName") == buildingName)
            return &item;
    return nullptr;
}

} // namespace

void QuestsMessagesController::Enabled() {
    if (Story().IsInitialized()) {
        Initialize();
        return;
    }
    // The story is not ready, so its first state is awaited instead of being read now.
    subscriptions.Add(Story().OnIsInitializedChanged, this, &QuestsMessagesController::InitializeOnceTheStoryStarts);
}

void QuestsMessagesController::InitializeOnceTheStoryStarts() {
    if (!Story().IsInitialized()) return;
    // Must come before Initialize, which fills the same subscriptions. Cleared afterwards, the
    // panel would never follow the story.
    subscriptions.Clear();
    Initialize();
}

void QuestsMessagesController::Initialize() {
    MainQuestsModel& story = Story();
    subscriptions.Add(story.OnActiveChapterChanged, this, &QuestsMessagesController::Update);
    subscriptions.Add(story.OnActiveChapterRewardTaken, this, &QuestsMessagesController::Update);
    subscriptions.Add(story.OnQuestActiveStepChanged, this, &QuestsMessagesController::Update);
    subscriptions.Add(story.OnQuestIsCompleteChanged, this, &QuestsMessagesController::Update);
    subscriptions.Add(story.OnQuestIsRewardTakenChanged, this, &QuestsMessagesController::Update);
    // The events tell only of later changes, so the present state is shown once by hand.
    Update();
}

void QuestsMessagesController::Update() {
    const MainQuestsModel& story = Story();
    const QuestsMessagesModel& panel = *Models().questsMessagesModel;
    const ChapterData* chapter = story.ActiveChapterData();
    if (!chapter) {
        panel.HideMessage();
        return;
    }
    if (!story.IsActiveChapterComplete()) {
        const auto& quests = chapter->quests;
        // A finished quest whose reward waits goes before any open one, wherever it stands in the
        // chapter: if the first is open and the second waits to be collected, the second is shown.
        const auto toCollect = std::ranges::find_if(quests, [&](const MainQuestData& quest) {
            return story.GetQuestIsComplete(quest.id) && !story.GetQuestIsRewardTaken(quest.id);
        });
        const auto open = std::ranges::find_if(
            quests, [&](const MainQuestData& quest) { return !story.GetQuestIsComplete(quest.id); });
        // The open quest is dereferenced without a check, so a chapter reported as incomplete must
        // hold a quest that is either unfinished or not yet collected.
        panel.ShowMainQuestMessage(toCollect != quests.end() ? *toCollect : *open);
    } else if (!story.IsActiveChapterRewardTaken()) {
        panel.ShowChapterComplete();
    } else {
        panel.HideMessage();
    }
}

void QuestsMessagesView::ShowMessage() {
    panel->GetNode().SetActive(true);
    // The earlier slide is stopped before the panel is put back, or it would go on moving the
    // panel. Every message therefore slides in from the hidden position, even when the panel was
    // already in view.
    slide.Stop();
    panel->SetAnchoredPosition(hidePosition);
    Element& moved = *panel;
    slide = StartTween(*this).To(
        moved, [&moved] { return moved.AnchoredPosition(); }, [&moved](Vec2 at) { moved.SetAnchoredPosition(at); },
        showPosition, animationTime, ease);
}

void QuestsMessagesView::HideMessage() {
    // Also restores the text colour, so the next message does not start in a half-blended one.
    StopCompleteAnimation();
    slide.Stop();
    panel->GetNode().SetActive(false);
}

void QuestsMessagesView::PlayCompleteAnimation() {
    // The tween starts from the label's current colour. Resetting it first makes the text swing
    // between the normal and the animation colour even when restarted midway.
    StopCompleteAnimation();
    Label& text = *textMessage;
    textColor = StartTween(*this)
                    .To(
                        text, [&text] { return text.GetColor(); }, [&text](Color color) { text.SetColor(color); },
                        animationTextColor, completeAnimationTime, Ease::Linear)
                    .Loop(LoopType::Yoyo);
}

void QuestsMessagesView::StopCompleteAnimation() {
    // Stopped before the colour is set, since a running tween would overwrite it.
    textColor.Stop();
    textMessage->SetColor(normalTextColor);
}

void QuestsMessagesViewController::Show() {
    // Without a player the inventory stays as it was. Tap copes with none by treating the item as
    // not owned.
    if (Models().playerGO) playerInventory = Models().playerGO->FindBelow<Inventory>();
    QuestsMessagesModel& model = *Models().questsMessagesModel;
    subscriptions.Add(model.OnShowTutorialMessage, this, &QuestsMessagesViewController::ShowTutorialLine);
    subscriptions.Add(model.OnShowMainQuestMessage, this, &QuestsMessagesViewController::ShowQuest);
    subscriptions.Add(model.OnShowChapterComplete, this, &QuestsMessagesViewController::ShowChapterLine);
    subscriptions.Add(model.OnHideMessage, this, &QuestsMessagesViewController::HidePanel);
    subscriptions.Add(Story().OnQuestActiveStepProgressChanged, this, &QuestsMessagesViewController::OnStepProgress);
    subscriptions.Add(View().OnClick, this, &QuestsMessagesViewController::Tap);
    // Until someone asks for a line, there is none.
    View().HideMessage();
}

void QuestsMessagesViewController::Hide() {
    showingMainQuest = nullptr;
}

void QuestsMessagesViewController::ShowTutorialLine(const std::string& text) {
    QuestsMessagesView& view = View();
    showingMainQuest = nullptr;
    // Makes Tap ignore the panel, as a tutorial line leads nowhere.
    isTutorialMessage = true;
    view.StopCompleteAnimation();
    view.textMessage->SetText(text);
    view.icon->sprite = Models().questsMessagesModel->DefaultQuestIcon();
    view.progressFillImage->SetFillAmount(0);
    view.ShowMessage();
    view.PlayCompleteAnimation();
}

void QuestsMessagesViewController::ShowQuest(const MainQuestData& quest) {
    QuestsMessagesView& view = View();
    // Keeps the address and not a copy, so the quest passed in must outlive its time on the panel.
    showingMainQuest = &quest;
    isTutorialMessage = false;
    view.icon->sprite = quest.icon;
    // Ends the pulsing left by an earlier message. Only a finished quest starts it again below.
    view.StopCompleteAnimation();
    if (Story().GetQuestIsComplete(quest.id)) {
        view.textMessage->SetText(OtherText("Key_Quest_Complete_Reward"));
        view.progressFillImage->SetFillAmount(1);
        view.PlayCompleteAnimation();
    } else {
        const MainQuestStepData& step = Story().ActiveStepOf(quest);
        view.textMessage->SetText(OtherText(step.descriptionKey));
        // The casts avoid integer division, so 3 of 4 fills 0.75 of the bar. A goal of 0 is taken
        // as 1 to avoid dividing by zero.
        view.progressFillImage->SetFillAmount(static_cast<float>(Story().GetQuestActiveStepProgress(quest.id)) /
                                              static_cast<float>(std::max(1, step.completeProgress)));
        // The step's own icon replaces the quest's, which stays when the step has none.
        if (step.icon) view.icon->sprite = step.icon;
    }
    view.ShowMessage();
}

void QuestsMessagesViewController::ShowChapterLine() {
    QuestsMessagesView& view = View();
    // With no quest remembered, step progress is ignored and a tap opens the quests tab, where a
    // null quest and a finished one are treated alike.
    showingMainQuest = nullptr;
    isTutorialMessage = false;
    view.textMessage->SetText(OtherText("Key_Chapter_Complete_Reward"));
    view.icon->sprite = Models().questsMessagesModel->DefaultQuestIcon();
    view.progressFillImage->SetFillAmount(1);
    view.ShowMessage();
    view.PlayCompleteAnimation();
}

void QuestsMessagesViewController::OnStepProgress(int questID, int progress) const {
    if (!showingMainQuest || showingMainQuest->id != questID) return;
    const int goal = Story().ActiveStepOf(*showingMainQuest).completeProgress;
    // Moves the bar only between start and goal: 3 of 4 sets 0.75, while 4 of 4 changes nothing
    // here. Reaching the goal is left to the story's step and completion events, which redraw the
    // whole message.
    if (goal > 1 && progress < goal)
        View().progressFillImage->SetFillAmount(static_cast<float>(progress) / static_cast<float>(goal));
}

void QuestsMessagesViewController::HidePanel() {
    showingMainQuest = nullptr;
    View().HideMessage();
}

void QuestsMessagesViewController::Tap() const {
    if (isTutorialMessage) return;
    // The null test must stay first, as the second half reads the quest's id.
    if (!showingMainQuest || Story().GetQuestIsComplete(showingMainQuest->id)) {
        OpenMenu(MainMenuTabs::Quests);
        return;
    }
    // A variant with one type per kind of goal. The kinds not named below end at the quests tab.
    const IQuestConditionData& condition = Story().ActiveStepOf(*showingMainQuest).questConditionData;
    if (const auto* craft = std::get_if<CraftItemConditionData>(&condition)) {
        OpenCraftFor(craft->itemDefinition);
    } else if (std::holds_alternative<QuestsWorldEventItemConditionData>(condition) &&
               ViewsMapper::GetConfigData(ViewConfigID::Map)) {
        // Reached only if the map has a configuration. Otherwise the goal falls through the
        // remaining tests to the quests tab.
        Views().Show(ViewConfigID::Map);
    } else if (const auto* placed = std::get_if<PlacedBuildingPieceConditionData>(&condition)) {
        // The goal names a building, so the item that places it is looked up first. A player who
        // holds that item is sent to the inventory to place it, one who does not is sent to craft
        // it, and a building without an item leads to the quests tab.
        const ItemDefinition* item = BuildingItemPlacing(placed->buildingName);
        if (!item)
            OpenMenu(MainMenuTabs::Quests);
        else if (playerInventory && playerInventory->MainItemCollection().HasItem(*item))
            OpenMenu(MainMenuTabs::Inventory);
        else
            OpenCraftFor(item);
    } else {
        OpenMenu(MainMenuTabs::Quests);
    }
}

} // namespace Tolvan
