#include "content/player/cursors.h"

#include "content/inventory/craft.h"
#include "content/screens/pieces.h"
#include "game/player/cursors/cursor_views.h"
#include "game/player/cursors/interaction_cursors_controller.h"
#include "game/player/cursors/interaction_cursors_model.h"

namespace Tolvan {
namespace {

constexpr float dotSize = 18;
// Large enough for a thumb, small enough to leave the thing itself in view.
constexpr float targetSize = 150;

// A pale point with a dark rim, which shows on sand and on sky alike.
void AddDot(const Element& root) {
    constexpr PanelStyle dot{.radius = Theme::round,
                             .top = Theme::ink,
                             .bottom = Theme::ink,
                             .borderWidth = 2.5f,
                             .border = WithAlpha(Theme::night, 0.7f)};
    AddBox(root, "Dot", Vec2{dotSize}).Add<Image>(dot, WithAlpha(Colors::white, 0.9f));
}

// Below the middle, so that it never covers what is aimed at.
Label& AddCaption(const Element& parent, const Wording& wording, float below) {
    Element& place = parent.AddChild("Caption").Pin(Spot::center, {420, 56}, {0, -below});
    return AddLabel(place, wording, Theme::strong.Outlined());
}

Node& AddLook(const Element& target, std::string name, const char* icon, const Wording& label) {
    const Element& look = target.AddChild(std::move(name));
    AddIcon(look, Sprite::Icon(icon), 0.5f * targetSize);
    AddCaption(look, label, targetSize / 2 + 40);
    return look.GetNode();
}

} // namespace

void AddInteractionCursors(MainSceneBuilder& scene) {
    scene.AddModel(&ModelsHolder::interactionCursorsModel, "InteractionCursorsModel");
    scene.AddController<InteractionCursorsController>(ControllerID::InteractionCursors);
}

void BuildDefaultCursorView(Element& root) {
    root.Add<DefaultCursorView>();
    AddDot(root);
}

void BuildInteractCursorView(Element& root) {
    auto& view = root.Add<InteractCursorView>();
    Element& target = AddBox(root, "Target", Vec2{targetSize});
    target.takesTouches = true;
    view.target = target;
    target.Add<Image>(Theme::Rounded(Theme::glass));
    AddPanel(target, Theme::Ring(5), WithAlpha(Theme::accent, 0.9f));
    view.looks = {
        {InteractionObjectID::Pickup, AddLook(target, "Pickup", "hand", UiText("Key_Pick_Up"))},
        {InteractionObjectID::Loot, AddLook(target, "Loot", "chest_open", UiText("Key_Open"))},
        {InteractionObjectID::CraftMachine, AddLook(target, "CraftMachine", "anvil", UiText("Key_Use"))},
        {InteractionObjectID::Sleep, AddLook(target, "Sleep", "bed", UiText("Key_Sleep"))},
        {InteractionObjectID::PuzzleSwitch, AddLook(target, "Switch", "lever", UiText("Key_Switch"))},
        {InteractionObjectID::MainQuest, AddLook(target, "MainQuest", "flame", UiText("Key_Use"))},
    };
}

// The price of a gate above the middle of the screen, clear of the hotbar and the buttons along the top, with what
// the gate says over it. The whole panel is the button, since there is nothing else to press.
void BuildActivateByItemsCursorView(Element& root) {
    auto& view = root.Add<ActivateByItemsCursorView>();
    AddDot(root);
    Element& panel = root.AddChild("Price").Pin(Spot::center, {820, 290}, {0, 235});
    panel.takesTouches = true;
    view.target = panel;
    panel.Add<Image>(Theme::Rounded(Theme::glass));
    Element& column = AddColumn(panel, Spot::top, Theme::step).Stretch();
    column.GetNode().Get<Layout>()->padding = Insets{Theme::step};
    view.messageText = AddLabel(column, {}, Theme::strong.Aligned(Spot::center).Outlined());
    Element& slots = AddRow(column, Spot::center, Theme::step);
    // Room for the names under the slots.
    slots.GetNode().Get<Layout>()->padding = {0, 72, 0, 0};
    auto& ingredients = slots.Add<CraftIngredientsView>();
    view.craftIngredientsView = ingredients;
    constexpr int mostItems = 4;
    for (int i = 0; i < mostItems; ++i) {
        const Ref<ItemViewSlot> slot = AddIngredientSlot(slots);
        // A press anywhere on the price is a press of the cursor.
        slot->GetNode().Get<Element>()->takesTouches = false;
        ingredients.itemViewInredients.push_back(slot);
    }
}

void BuildDungeonEntranceCursorView(Element& root) {
    auto& view = root.Add<DungeonEntranceCursorView>();
    AddDot(root);
    // The lock goes with the time, beside its first digit.
    const Element& timerRow = AddRow(root.AddChild("Timer").Pin(Spot::center, {420, 56}, {0, -60}), Spot::center);
    view.timerText = AddShortLabel(timerRow, {}, Theme::strong.Outlined());
    AddIcon(view.timerText->GetElement(), Sprite::Icon("lock"), 36).GetElement().Pin(Spot::left, Vec2{36}, {-48, 0});
    view.comingSoonText = AddCaption(root, UiText("Key_Dungeon_Coming_Soon"), 60);
}

} // namespace Tolvan
