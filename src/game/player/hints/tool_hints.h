// Tells the player which tool to hold: an axe for a tree, a pickaxe for a rock, the spear for a fish, while the aim
// is on one within reach and the hand holds something else.
#pragma once

#include "game/framework/controllers/view_owning_controller.h"
#include "game/framework/views/view_controller.h"
#include "kits/inventory/equip_bridge.h"

namespace Tolvan {

class ToolHintView final : public ViewBase {
public:
    Ref<Node> axeHint;
    Ref<Node> pickaxeHint;
    Ref<Node> spearHint;
};

class ToolHintViewController final : public ViewControllerBase<ToolHintView> {
    void Show() override;
    void Hide() override {}

    void Evaluate() const;

    Ref<Node> playerGO;
    Ref<CharacterInventoryBridge> characterInventoryBridge;
};

class ActivateToolHintViewController final : public ViewOwningController<ViewConfigID::ToolHint> {};

} // namespace Tolvan
