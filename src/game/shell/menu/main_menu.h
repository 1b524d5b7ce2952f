// The main menu: one frame in which the inventory, crafting, talents, quests, a loot container or a craft machine is
// shown, a tab at a time, beside the coin balance. Anything opens it on a tab through MainMenuViewModel.
#pragma once

#include "game/framework/controllers/controller_base.h"
#include "game/framework/views/held_view.h"
#include "game/shell/widgets/button_view.h"

#include <map>
#include <optional>
#include <set>

namespace Tolvan {

enum class MainMenuTabs : std::int32_t {
    Inventory = 0,
    Craft = 1,
    Talents = 2,
    Quests = 3,
    Loot = 4,
    CraftMachine = 5
};

// None for a value outside the six.
ViewConfigID TabWindow(MainMenuTabs tab);

class MainMenuViewModel final : public Component {
public:
    MainMenuTabs StartTab() const { return startTab; }
    // For the craft tab to select when it opens.
    std::optional<std::uint32_t> SelectCraftRecipeID() const { return selectCraftRecipeID; }

    // Ignored while the menu is open.
    void Show(MainMenuTabs tab, std::optional<std::uint32_t> recipeId = {});
    void Hide() const { OnHide.Raise(); }

    Event<> OnShow;
    Event<> OnHide;

private:
    MainMenuTabs startTab = MainMenuTabs::Inventory;
    std::optional<std::uint32_t> selectCraftRecipeID;
};

using MainMenuTabsDictionary = std::map<MainMenuTabs, Ref<TabsButtonView>>;

class MainMenuView final : public ViewBase {
public:
    MainMenuTabsDictionary tabButtons;
    // Inside the frame: the open tab's window fills the one, and the coin balance the other.
    Ref<Node> subViewsContainer;
    Ref<Node> coinsContainer;

    void Close() const { OnClose.Raise(); }

    Event<> OnClose;
};

class MainMenuViewController final : public ViewControllerBase<MainMenuView> {
public:
    // Their buttons are shown whichever tab the menu opens on.
    std::set<MainMenuTabs> alwaysEnabledTabs{MainMenuTabs::Inventory, MainMenuTabs::Craft, MainMenuTabs::Talents};

private:
    void Show() override;
    void Hide() override;

    void ShowQuestsButton() const;
    void OpenTab(MainMenuTabs tab);

    HeldView openTabView;
    HeldView coinsView;
};

// Holds the menu while it is open.
class ActivateMainMenuViewController final : public ControllerBase {
    void Enabled() override;
    void Disabled() override;

    HeldView view;
    Subscriptions subscriptions;
};

} // namespace Tolvan
