/*
 * Runs the menu through a view model: a request stores the tab and raises OnShow, on which
 * ActivateMainMenuViewController shows the view, and OnHide takes it away. While shown,
 * MainMenuViewController keeps one tab window at a time in a holder of its own, and the game
 * paused. Closing from within the menu also goes through the model.
 */
#include "game/shell/menu/main_menu.h"

#include "game/framework/game_pause_model.h"
#include "game/framework/models_holder.h"
#include "game/inventory/machines/craft_machine_model.h"
#include "game/player/bars/bar_models.h"
#include "game/tutorial/tutorial_model.h"
#include "kits/localization/localization.h"

namespace Tolvan {

ViewConfigID TabWindow(MainMenuTabs tab) {
    using enum MainMenuTabs;
    switch (tab) {
    case Inventory: return ViewConfigID::PlayerInventory;
    case Craft: return ViewConfigID::Craft;
    case Talents: return ViewConfigID::PlayerAttributes;
    case Quests: return ViewConfigID::Quests;
    case Loot: return ViewConfigID::LootInventory;
    case CraftMachine: return ViewConfigID::CraftMachine;
    }
    return ViewConfigID::None;
}

void MainMenuViewModel::Show(MainMenuTabs tab, std::optional<std::uint32_t> recipeId) {
    // Both values are stored before the event, so that what it opens finds them already in place.
    startTab = tab;
    selectCraftRecipeID = recipeId;
    OnShow.Raise();
}

void MainMenuViewController::Show() {
    const MainMenuViewModel& menu = *Models().mainMenuViewModel;
    // These listeners sit on the buttons, outside subscriptions, so Hide removes them itself;
    // otherwise reopening the same view would add another set.
    for (const auto& [tab, button] : View().tabButtons) button->AddListener(this, [this, tab] { OpenTab(tab); });

    // Raises OnHide rather than hiding the view here, so that the controller holding the menu lets
    // go of it.
    const auto close = [] { Models().mainMenuViewModel->Hide(); };
    subscriptions.Add(View().OnClose, this, close);
    subscriptions.Add(Models().playerHealthModel->OnDeath, this, close);
    subscriptions.Add(Models().TutorialModel->OnIsTutorialCompleteChanged, this,
                      &MainMenuViewController::ShowQuestsButton);

    // Opened on Loot, the menu by default offers Loot beside the three standing tabs and hides
    // CraftMachine. The Quests button is settled by the call after the loop, which overrides the
    // choice made here, so the order matters.
    for (const auto& [tab, button] : View().tabButtons)
        button->GetNode().SetActive(tab == menu.StartTab() || alwaysEnabledTabs.contains(tab));
    ShowQuestsButton();

    OpenTab(menu.StartTab());
    coinsView.Show(ViewConfigID::Coins, View().coinsContainer.Get());
    Models().gamePauseModel->Pause(GamePauseSource::MainMenu);
}

void MainMenuViewController::Hide() {
    for (const auto& [tab, button] : View().tabButtons) button->RemoveAllListeners();
    openTabView.Hide();
    coinsView.Hide();
    Models().gamePauseModel->Unpause(GamePauseSource::MainMenu);
}

// Quests come with the end of the tutorial, whatever tab the menu opened on.
void MainMenuViewController::ShowQuestsButton() const {
    if (const auto quests = View().tabButtons.find(MainMenuTabs::Quests); quests != View().tabButtons.end())
        quests->second->GetNode().SetActive(Models().TutorialModel->IsTutorialComplete());
}

void MainMenuViewController::OpenTab(MainMenuTabs tab) {
    for (const auto& [each, button] : View().tabButtons) button->SetIsSelected(each == tab);
    // Goes before the test below, so that a tab without a window does not leave the last one
    // showing.
    openTabView.Hide();
    // A window that the game does not have yet leaves the frame empty.
    const ViewConfigID window = TabWindow(tab);
    if (window != ViewConfigID::None && ViewsMapper::GetConfigData(window))
        openTabView.Show(window, View().subViewsContainer.Get());
    // The machine's tab wears the machine's own icon and name.
    if (const auto machineTab = View().tabButtons.find(MainMenuTabs::CraftMachine);
        tab == MainMenuTabs::CraftMachine && machineTab != View().tabButtons.end()) {
        const CraftMachine* machine = Models().craftMachineViewModel->GetCraftMachine();
        const TabsButtonView& button = *machineTab->second;
        if (button.iconImage) button.SetIcon(machine ? machine->MachineIcon() : Sprite{});
        if (machine && button.text)
            button.SetText(Localization::Instance().Text("Other Table", machine->MachineName()));
    }
}

void ActivateMainMenuViewController::Enabled() {
    MainMenuViewModel& menu = *Models().mainMenuViewModel;
    // A second request while the menu is open changes nothing, not even the tab.
    subscriptions.Add(menu.OnShow, this, [this] { view.Show(ViewConfigID::MainMenu); });
    subscriptions.Add(menu.OnHide, this, [this] { view.Hide(); });
}

void ActivateMainMenuViewController::Disabled() {
    subscriptions.Clear();
    view.Hide();
}

} // namespace Tolvan
