#include "content/inventory/craft.h"

#include "content/inventory/description_pieces.h"
#include "content/scenes/main_scene_builder.h"
#include "content/tables/tables.h"
#include "engine/ui/layout.h"
#include "game/inventory/craft/craft_button.h"
#include "game/inventory/craft/craft_model.h"
#include "game/inventory/craft/craft_view.h"
#include "game/inventory/views/item_modules.h"

namespace Tolvan {
namespace {

using Theme::step;

constexpr float listWidth = 620;
constexpr float rowHeight = 120;
constexpr float rowIconSize = 96;
// No hand recipe needs more.
constexpr int ingredientSlots = 5;
// Room for an ingredient's name on two lines, under its slot.
constexpr float nameHeight = 64;

// A row of the list, which the window copies for each recipe after the first.
RecipeButtonView& AddRecipeRow(const Element& list) {
    Element& element = list.AddChild("Recipe");
    element.sizeOffset.y = rowHeight;
    element.takesTouches = true;
    element.Add<StackLayout>(Direction::Row, step).padding = {step, step / 2};
    element.GetNode().Get<StackLayout>()->alignment = Spot::left;
    element.Add<Image>(Theme::card);
    auto& row = element.Add<RecipeButtonView>();
    row.canvasGroup = element.Add<OpacityGroup>();
    element.Add<Button>().OnClick.Wire(row, &RecipeButtonView::Click);

    row.icon = AddIcon(element, {}, rowIconSize, Colors::white);
    row.itemName = AddLabel(element, {}, Theme::strong.Aligned(Spot::left));
    row.lockGO = AddIcon(element, Sprite::Icon("lock"), 48, Theme::mutedInk).GetNode();
    row.selectionGO = AddPanel(element, Theme::Ring(5, Theme::radius), Theme::accent).GetNode();
    row.selectionGO->SetActive(false);
    return row;
}

} // namespace

// A slot that counts what the player holds of the ingredient against what the recipe needs, faded while the player
// has none, with the ingredient's name below.
Ref<ItemViewSlot> AddIngredientSlot(const Element& row) {
    const ItemSlotParts parts = AddItemSlot(row);
    auto& amount = parts.look.element.Add<IngredientAmountView>();
    amount.amountText = parts.look.count;
    amount.enoughColor = Theme::good;
    amount.shortColor = Theme::bad;
    auto& zero = parts.look.element.Add<ZeroItemView>();
    zero.itemIcon = parts.look.icon;
    zero.normalIconColor = Colors::white;
    zero.zeroIconColor = WithAlpha(Theme::mutedInk, 0.45f);
    zero.countsHeldAmount = true;
    auto& name = parts.look.element.Add<LocalizedNameItemView>();
    name.m_NameText = AddLabel(parts.look.element, {}, Theme::caption.Aligned(Spot::top).In(Theme::ink));
    name.m_NameText->GetElement().Pin(Spot::bottom, {slotSize.x + step, nameHeight}, {0, -nameHeight - step / 4});
    parts.view.modules = {parts.view.modules.front(), amount, zero, name};
    parts.view.Clear();
    return parts.slot;
}

namespace {

// The description of a tapped ingredient, over the recipe's own; a tap anywhere on it closes it.
void AddIngredientDescription(CraftIngredientsView& ingredients, const Element& over) {
    Element& popup = over.AddChild("Ingredient").Stretch();
    popup.ignoresLayout = true;
    popup.takesTouches = true;
    // Solid, so that the recipe's own description does not show through.
    PanelStyle solid = Theme::window;
    solid.top.a = solid.bottom.a = 1;
    solid.border = WithAlpha(Theme::accent, 0.6f);
    popup.Add<Image>(solid);
    popup.Add<Button>().OnClick.Wire(ingredients, &CraftIngredientsView::CloseDescription);
    ingredients.itemDescription = AddItemDescription(popup).description;
    ingredients.itemDescriptionPanel = popup.GetNode();
    popup.GetNode().SetActive(false);
}

void AddActions(CraftView& view, const Element& column) {
    const NoticeParts locked = AddNotice(column, Sprite::Icon("lock"));
    view.lockedDescriptionGO = locked.node;
    view.lockedDescriptionText = locked.text;

    const Element& buttons = AddRow(column, Spot::center, 2 * step);
    view.craftButton = AddButton(buttons, UiText("Key_Craft_Make"), Emphasis::Main);
    view.craftButton->GetNode().name = "Craft";
    Image& fill = AddPanel(ElementOf(*view.craftButton), Theme::Rounded(Theme::tinted, Theme::radius),
                           WithAlpha(Theme::ink, 0.45f));
    view.craftAnimationFillImage = fill;
    view.craftAnimationGO = fill.GetNode();
    fill.GetNode().SetActive(false);

    view.unlockButton = AddButton(buttons, UiText("Key_Craft_Unlock"), Emphasis::Main);
    view.unlockButton->GetNode().name = "Unlock";
    AddIcon(ElementOf(*view.unlockButton), Sprite::Icon("hammer"), 44, Theme::inkOnAccent);
    view.unlockCraftPointsText = AddShortLabel(ElementOf(*view.unlockButton), {}, Theme::strong.In(Theme::inkOnAccent));
}

} // namespace

void AddCraft(MainSceneBuilder& scene) {
    const HandCraftTable& table = Tables::Instance().craft;
    auto& craft = scene.AddModel(&ModelsHolder::craftModel, "CraftModel");
    craft.recipeDatas = table.recipes;
    craft.craftPointsPerLevel = table.craftPointsPerLevel;
    craft.resetOnePointPrice = table.resetOnePointPrice;
    scene.AddController<ActivateCraftButtonController>(ControllerID::ActivateCraftButtonView);
}

// It lies inside the main menu's frame, which gives it its title and its close button.
void BuildCraftView(Element& root) {
    auto& view = root.Add<CraftView>();
    Element& column = AddColumn(root, Spot::top, step);
    column.fitsContent = glm::bvec2{false};
    // A little in from the frame's edges, so that no control ends exactly on one.
    column.Stretch(step / 4);

    // As tall as the reset button, so that the list stays where it is when the button comes and goes.
    Element& heading = AddRow(column, Spot::left, 2 * step);
    heading.fitsContent.y = false;
    heading.sizeOffset.y = Theme::touchSize;
    view.craftPointsText = AddLabel(heading, {}, Theme::heading.Aligned(Spot::left).In(Theme::accent));
    view.resetButton = AddButton(heading, UiText("Key_Craft_Reset"));
    view.resetButton->GetNode().name = "Reset";
    AddIcon(ElementOf(*view.resetButton), Sprite::Icon("coin"), 48, Colors::white);
    view.resetPriceText = AddShortLabel(ElementOf(*view.resetButton), {}, Theme::strong);

    const Element& row = Grow(AddRow(column, Spot::top, 2 * step));
    Element& recipes = row.AddChild("Recipes");
    recipes.sizeOffset.x = listWidth;
    recipes.anchorMin.y = 0;
    recipes.anchorMax.y = 1;
    const ListParts list = AddList(recipes);
    view.recipesHolder = list.content.GetNode();
    view.recipesScrollbar = list.bar;
    view.recipeButtons.emplace_back(AddRecipeRow(list.content));

    Element& details = Grow(AddColumn(row, Spot::top, step));
    details.fitsContent = glm::bvec2{false};
    const DescriptionParts description = AddItemDescription(details);
    view.itemDescription = description.description;

    auto& ingredients = details.Add<CraftIngredientsView>();
    view.craftIngredientsView = ingredients;
    // What it needs beside what can be done with it, so that the description keeps its room on a short screen.
    const Element& bottom = AddRow(details, Spot::bottom, 2 * step);
    const Element& needs = AddColumn(bottom, Spot::topLeft, step);
    AddLabel(needs, UiText("Key_Craft_Ingredients"), Theme::caption);
    Element& slots = AddRow(needs, Spot::left, step);
    slots.GetNode().Get<Layout>()->padding = {0, nameHeight + step / 4, 0, 0};
    for (int i = 0; i < ingredientSlots; ++i) ingredients.itemViewInredients.push_back(AddIngredientSlot(slots));
    AddIngredientDescription(ingredients, description.element);
    AddActions(view, Grow(AddColumn(bottom, Spot::center, step)));
}

void BuildCraftButtonView(Element& root) {
    auto& view = root.Add<CraftButtonView>();
    const Element& area = AddArea(root, "Place", Theme::Hud::MenuButtonArea(Theme::Hud::MenuButton::Craft));
    AddHudButton(area, Sprite::Icon("hammer")).button.OnClick.Wire(view, &CraftButtonView::Click);
}

} // namespace Tolvan
