/*
 * Registers the talent and attack models with their controllers, and builds the talent window and
 * the talents button of the HUD. The builders lay out elements and store the parts that change in
 * the fields of a view component; words and icons passed as {} are left for the view to fill. The
 * window has a scrolling grid of tiles on the left and a card for the selected talent on the
 * right.
 */
#include "content/player/talents.h"

#include "content/screens/control_pieces.h"
#include "content/tables/tables.h"
#include "game/player/attack/attack_damage.h"
#include "game/player/talents/player_attributes_controller.h"
#include "game/player/talents/player_attributes_view.h"
#include "game/player/talents/talents_button.h"
#include "game/shell/widgets/looping_animations.h"

namespace Tolvan {
namespace {

using Theme::step;

// Used for the tile itself and for the cells of its grid, which must agree.
constexpr Vec2 tileSize{300, 232};
constexpr int tileColumns = 3;
// What a list keeps beside its content for the scroll bar.
constexpr float listBarRoom = 2 * step;
constexpr float tileIconSize = 88;
constexpr float detailIconSize = 128;

// A tile of the grid, which the window copies for each talent after the first.
AttributeView& AddTile(const Element& grid) {
    Element& element = AddBox(grid, "Talent", tileSize);
    element.takesTouches = true;
    auto& tile = element.Add<AttributeView>();
    tile.normalColor = WithAlpha(Colors::white, 0.55f);
    tile.learnedColor = Colors::white;
    tile.background = element.Add<Image>(Theme::card);
    auto& button = element.Add<Button>();
    // The button and the view sit on the same element, so a touch on the tile reaches that tile's
    // own view.
    button.OnClick.Wire(tile, &AttributeView::Click);

    Element& column = AddColumn(element, Spot::center, step / 4);
    // The column takes its size from the Stretch below, a step in from the edges, and not from its
    // contents, so a long name does not change its extent.
    column.fitsContent = glm::bvec2{false};
    column.Stretch({step, step});
    tile.icon = AddIcon(column, {}, tileIconSize, Theme::accent);
    tile.nameText = AddLabel(column, {}, Theme::strong);
    const Element& figures = AddRow(column, Spot::center, step);
    tile.levelText = AddShortLabel(figures, {}, Theme::caption);
    tile.valueText = AddShortLabel(figures, {}, Theme::caption.In(Theme::good));

    tile.selectionBorder = AddPanel(element, Theme::Ring(5, Theme::radius), Theme::accent).GetNode();
    tile.selectionBorder->SetActive(false);
    return tile;
}

// The selected talent: what it is, what the next level adds, and the button that learns it.
void AddDetails(PlayerAttributesView& view, const Element& row) {
    Element& card = Grow(row.AddChild("Details"));
    card.Add<Image>(Theme::card);
    Element& column = AddColumn(card, Spot::top, step);
    column.fitsContent = glm::bvec2{false};
    column.Stretch(2 * step);

    const Element& heading = AddRow(column, Spot::left, 2 * step);
    view.talentIcon = AddIcon(heading, {}, detailIconSize, Theme::accent);
    view.talentNameText = AddLabel(heading, {}, Theme::heading.Aligned(Spot::left));
    view.talentValueText = AddLabel(column, {}, Theme::strong.Aligned(Spot::left));
    view.talentDescriptionText = AddLabel(column, {}, Theme::body.Aligned(Spot::topLeft));
    // The description takes the height left over, which keeps the hint and the buttons at the foot
    // of the card however short the words are.
    Grow(view.talentDescriptionText->GetElement());

    const NoticeParts hint = AddNotice(column, Sprite::Icon("question"));
    view.levelUnlockGO = hint.node;
    view.levelUnlockText = hint.text;

    const Element& buttons = AddRow(column, Spot::center, 2 * step);
    view.learnButton = AddButton(buttons, UiText("Key_Talent_Learn"), Emphasis::Main);
    view.learnButton->GetNode().name = "Learn";
    view.resetButton = AddButton(buttons, UiText("Key_Talents_Reset"));
    view.resetButton->GetNode().name = "Reset";
    // Added after the button's own words, so that it reads as words, coin, price.
    AddIcon(ElementOf(*view.resetButton), Sprite::Icon("coin"), 48, Colors::white);
    view.resetPriceText = AddShortLabel(ElementOf(*view.resetButton), {}, Theme::strong);
}

} // namespace

void AddTalents(MainSceneBuilder& scene) {
    const TalentTables& table = Tables::Instance().talents;
    auto& attributes = scene.AddModel(&ModelsHolder::playerAttributesModel, "PlayerAttributesModel");
    // Filled from the table, so prices and levels are changed there and not here.
    attributes.resetOnePointPrice = table.resetOnePointPrice;
    attributes.attributeLevelDataSettings = table.talents;
    scene.AddModel(&ModelsHolder::playerAttackDamageModel, "PlayerAttackDamageModel");
    scene.AddModel(&ModelsHolder::playerAttackBonusesModel, "PlayerAttackBonusesModel");
    scene.AddModel(&ModelsHolder::playerAttackCriticalModel, "PlayerAttackCriticalModel");

    scene.AddController<PlayerAttributesController>(ControllerID::PlayerAttributesController);
    scene.AddController<PlayerAttackDamageController>(ControllerID::PlayerAttackDamageController);
    scene.AddController<ActivateTalentsButtonController>(ControllerID::ActivateTalentsButton);
}

// It lies inside the main menu's frame, which gives it its title and its close button.
void BuildPlayerAttributesView(Element& root) {
    auto& view = root.Add<PlayerAttributesView>();
    Element& column = AddColumn(root, Spot::top, step);
    column.fitsContent = glm::bvec2{false};
    column.Stretch();
    view.pointsText = AddLabel(column, {}, Theme::heading.Aligned(Spot::left).In(Theme::accent));

    const Element& row = Grow(AddRow(column, Spot::top, 2 * step));
    // Three abreast, and on a short screen they scroll.
    Element& tiles = row.AddChild("Talents");
    // Three tiles, two gaps of half a step and the room for the scroll bar: 900 plus three steps.
    // The anchors below stretch the height with the row, so just the width is fixed.
    tiles.sizeOffset.x = tileColumns * tileSize.x + (tileColumns - 1) * step / 2 + listBarRoom;
    tiles.anchorMin.y = 0;
    tiles.anchorMax.y = 1;
    view.attributeViews.emplace_back(AddTile(AddGridList(tiles, tileSize).content));
    // Added after the tiles, so that the card lies to their right.
    AddDetails(view, row);
}

void BuildTalentsButtonView(Element& root) {
    auto& view = root.Add<TalentsButtonView>();
    const Element& area = AddArea(root, "Place", Theme::Hud::MenuButtonArea(Theme::Hud::MenuButton::Talents));
    const HudButtonParts parts = AddHudButton(area, Sprite::Icon("star"));
    parts.button.OnClick.Wire(view, &TalentsButtonView::Click);

    // Set 4 out past the corner, up and to the right. At the pulse's scale of 1.2 its 40 swells to
    // 48.
    const Element& badge = parts.element.AddChild("Badge").Pin(Spot::topRight, Vec2{40}, Vec2{4, 4});
    badge.Add<Image>(Theme::Rounded(Theme::dangerFace));
    AddIcon(badge, Sprite::Icon("plus"), 24, Theme::ink);
    auto& pulse = badge.Add<ScaleAnimation>();
    pulse.scale2 = Vec3{1.2f};
    pulse.duration = 0.6f;
    badge.GetNode().SetActive(false);
    // The activator sits on the button and not on the badge it switches, so it does not go
    // inactive along with the badge.
    parts.element.Add<TalentsNotificationActivator>().notificationObject = badge.GetNode();
}

} // namespace Tolvan
