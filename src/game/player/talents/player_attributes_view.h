// The talents window, the main menu's talents tab: a tile for each talent, and beside them the one selected, with its
// next level, the button that learns it and the one that resets every talent for coins.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/framework/views/held_view.h"
#include "game/framework/views/view_controller.h"
#include "game/player/talents/player_attributes_model.h"
#include "game/shell/widgets/button_view.h"

namespace Tolvan {

class AttributeView final : public Component, public Cloneable {
public:
    Ref<Label> levelText;
    Ref<Label> valueText;
    Ref<Label> nameText;
    Ref<Image> icon;
    Ref<Image> background;
    Ref<Node> selectionBorder;
    Color normalColor = Colors::white;
    Color learnedColor = Colors::white;

    AttributeType Type() const { return type; }
    void SetType(AttributeType value) { type = value; }

    void Click() const { OnClick.Raise(type); }

    Event<AttributeType> OnClick;

private:
    AttributeType type = AttributeType::Health;
};

class PlayerAttributesView final : public ViewBase {
public:
    // The first is authored; the list grows by copies of it.
    std::vector<Ref<AttributeView>> attributeViews;
    Ref<Label> pointsText;
    Ref<Label> talentNameText;
    Ref<Label> talentValueText;
    Ref<Label> talentDescriptionText;
    Ref<Label> levelUnlockText;
    Ref<Label> resetPriceText;
    Ref<Image> talentIcon;
    Ref<Node> levelUnlockGO;
    Ref<ButtonView> learnButton;
    Ref<ButtonView> resetButton;
};

class PlayerAttributesViewController final : public ViewControllerBase<PlayerAttributesView> {
public:
    // If the reset question is still open.
    void HideQuestionPopup();

private:
    void Show() override;
    void Hide() override;

    void Refresh();
    void RefreshPoints() const;
    void RefreshTiles();
    void RefreshResetButton() const;
    void Select(AttributeType type);
    void FillDescription(const AttributeLevelsData& settings) const;

    void Learn();
    void Reset();
    static int ResetPrice();

    AttributeType selectedAttributeType = AttributeType::Health;
    HeldView questionPopupView;
};

} // namespace Tolvan
