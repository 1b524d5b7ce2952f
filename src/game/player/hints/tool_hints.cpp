/*
 * Picks the tool hint to show by comparing what the aim probe hits with what is in the hand. Show
 * subscribes Evaluate to changes on both sides, and Evaluate ignores what the events carry and
 * reads the raycast model and the inventory bridge anew. With nothing in reach, or a target that
 * is neither mineable nor a fish, all three hints go off.
 */
#include "game/player/hints/tool_hints.h"

#include "game/framework/models_holder.h"
#include "game/player/aim/raycast_model.h"
#include "game/player/items/fp_melee_weapon.h"
#include "game/player/items/fp_spear.h"

namespace Tolvan {
namespace {

void SetShown(const Ref<Node>& hint, bool shown) {
    // A hint that the view leaves unset is skipped.
    if (hint) hint->SetActive(shown);
}

} // namespace

void ToolHintViewController::Show() {
    playerGO = Models().playerGO;
    characterInventoryBridge = playerGO ? playerGO->Get<CharacterInventoryBridge>() : nullptr;
    RaycastModel& aim = *Models().raycastModel;
    subscriptions.Add(aim.OnHitChanged, this, [this](Collider*) { Evaluate(); });
    subscriptions.Add(aim.OnIsInDistanceChanged, this, [this] { Evaluate(); });
    if (characterInventoryBridge) {
        subscriptions.Add(characterInventoryBridge->OnEquipItem, this,
                          [this](const Item&, std::size_t) { Evaluate(); });
        // Emptying the hand while aiming at a tree calls for the axe as much as holding the wrong tool does.
        subscriptions.Add(characterInventoryBridge->OnUnequipItem, this, [this](const Item&) { Evaluate(); });
    }
}

void ToolHintViewController::Evaluate() const {
    const ToolHintView& view = View();
    const RaycastModel& aim = *Models().raycastModel;
    if (!aim.IsInDistance() || !aim.HasHitObject()) {
        for (const Ref<Node>& hint : {view.axeHint, view.pickaxeHint, view.spearHint}) SetShown(hint, false);
        return;
    }
    const Node& hit = aim.HitCollider()->GetNode();
    const auto heldIn = [this](std::size_t slot) {
        // Without a bridge the hand counts as empty, so the hints still work and call for the
        // tool.
        return characterInventoryBridge ? characterInventoryBridge->ActiveItem(slot) : nullptr;
    };
    if (const auto* node = hit.Get<MineableResources>()) {
        const Node* held = heldIn(0);
        const FPTool* tool = held ? held->Get<FPTool>() : nullptr;
        const ToolType needed = node->GetToolType();
        // The kind has to match: a pickaxe held before a tree still brings up the axe hint. An
        // item that is no FPTool, a spear for one, counts like an empty hand.
        const bool holdsIt = tool && tool->ToolType() == needed;
        // At most one of these two is on, since a node needs a single kind. A node that needs some
        // other kind turns both off.
        SetShown(view.axeHint, needed == ToolType::Hatchet && !holdsIt);
        SetShown(view.pickaxeHint, needed == ToolType::Pickaxe && !holdsIt);
    } else if (hit.tag == aim.FishTag()) {
        const Node* held = heldIn(1);
        // The spear is looked for in slot 1, while the mining tools above are looked for in slot
        // 0. An empty slot calls for the spear too.
        SetShown(view.spearHint, !held || !held->Get<FPSpear>());
    } else {
        for (const Ref<Node>& hint : {view.axeHint, view.pickaxeHint, view.spearHint}) SetShown(hint, false);
    }
}

} // namespace Tolvan
