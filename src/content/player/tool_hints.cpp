#include "content/player/tool_hints.h"

#include "content/screens/pieces.h"
#include "engine/ui/layout.h"
#include "game/player/hints/tool_hints.h"
#include "kits/inventory/item_register.h"

namespace Tolvan {
namespace {

// Side by side just below the crosshair, where the eye already is, and clear of the hotbar.
constexpr Theme::Hud::Area hintsArea{Spot::center, {1100, 90}, {0, -120}};

// A pill with the tool's own icon and what to do.
Ref<Node> AddHint(const Element& row, std::string_view tool, const char* key) {
    Element& hint = AddRow(row, Spot::left, Theme::step);
    hint.GetNode().name = key;
    hint.GetNode().Get<Layout>()->padding = {Theme::step, Theme::step / 2, 2 * Theme::step, Theme::step / 2};
    hint.Add<Image>(Theme::Rounded(Theme::glass), WithAlpha(Colors::white, 0.85f));
    const ItemDefinition* item = ItemRegister::Instance().Find(tool);
    AddIcon(hint, item ? item->Icon() : Sprite::Icon("fist"), 60, Colors::white);
    AddShortLabel(hint, UiText(key), Theme::strong.Outlined());
    hint.GetNode().SetActive(false);
    return hint.GetNode();
}

} // namespace

void BuildToolHintView(Element& root) {
    auto& view = root.Add<ToolHintView>();
    const Element& row = AddRow(AddArea(root, "ToolHints", hintsArea), Spot::center, Theme::step);
    view.axeHint = AddHint(row, "Axe Stone", "Key_Hint_Take_Axe");
    view.pickaxeHint = AddHint(row, "PickaxeStone", "Key_Hint_Take_Pickaxe");
    view.spearHint = AddHint(row, "Spear Wooden", "Key_Hint_Take_Spear");
}

} // namespace Tolvan
