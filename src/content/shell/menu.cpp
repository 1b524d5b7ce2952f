/*
 * Registers the main menu's model and controller, and builds its window with a tab strip, the coin
 * balance and a container for the open tab. Each tab button is stored under its MainMenuTabs
 * value, so the order of `tabs` sets how the strip looks and not which button is which.
 */
#include "content/shell/menu.h"

#include "content/scenes/main_scene_builder.h"
#include "content/screens/control_pieces.h"
#include "game/shell/menu/main_menu.h"

namespace Tolvan {
namespace {

struct TabLook {
    MainMenuTabs tab;
    const char* icon;
    const char* nameKey;
};

constexpr std::array tabs{
    TabLook{MainMenuTabs::Inventory, "bag", "Key_Inventory"},
    TabLook{MainMenuTabs::Craft, "hammer", "Key_Craft"},
    TabLook{MainMenuTabs::Talents, "star", "Key_Talents"},
    TabLook{MainMenuTabs::Quests, "scroll", "Key_Quests"},
    TabLook{MainMenuTabs::Loot, "chest", "Key_Loot"},
    TabLook{MainMenuTabs::CraftMachine, "anvil", "Key_Craft_Machine"},
};

} // namespace

void AddMainMenu(MainSceneBuilder& scene) {
    scene.AddModel(&ModelsHolder::mainMenuViewModel, "MainMenuViewModel");
    scene.AddController<ActivateMainMenuViewController>(ControllerID::ActivateMainMenuView);
}

void BuildMainMenuView(Element& root) {
    auto& view = root.Add<MainMenuView>();
    const WindowParts window = AddWindow(root, {}, {1800, 1010});
    window.close.button->OnClick.Wire(view, &MainMenuView::Close);

    // The tabs stand where a title would, and name what is open. The balance is as wide as on the HUD.
    window.title.GetNode().SetActive(false);
    Element& strip = Grow(AddTabStrip(window.header));
    for (const TabLook& look : tabs)
        view.tabButtons[look.tab] = AddTab(strip, Sprite::Icon(look.icon), UiText(look.nameKey));
    const float coinsWidth = Theme::Hud::MenuButtonArea(Theme::Hud::MenuButton::Coins).size.x;
    Element& coins = AddBox(window.header, "Coins", {coinsWidth + 2 * Theme::step, Theme::touchSize});
    view.coinsContainer = coins.GetNode();
    // Each call puts its node first, so the later one wins: the header ends up as strip, coins,
    // then the rest. Swapping the two calls would put the coins before the tabs.
    coins.GetNode().MakeFirstSibling();
    strip.GetNode().MakeFirstSibling();

    // Stays empty here, and grows to take the room in the body.
    view.subViewsContainer = Grow(window.body.AddChild("Tab")).GetNode();
}

} // namespace Tolvan
