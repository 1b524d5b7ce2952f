/*
 * Follows the aim from hit to cursor. NewHit remembers what the ray struck, Frame decides whether
 * that is within reach, stores the answer in the raycast model and sets the outline, and
 * ShowCursor picks the view from the two. Two flags, one for a new hit and one for a change of
 * reach, gather what happened since the last update, so a frame without either leaves outline and
 * cursor alone.
 */
#include "game/player/cursors/interaction_cursors_controller.h"

#include "engine/physics/collider.h"
#include "game/player/aim/outline_model.h"
#include "game/player/aim/raycast_model.h"
#include "game/player/cursors/craft_machine_cursor.h"
#include "game/player/cursors/cursor_view_controllers.h"
#include "game/quests/world/main_quest_cursor.h"
#include "game/world/sleep/sleep_cursor.h"
#include "game/world/spawners/player_inventory.h"

namespace Tolvan {

void InteractionCursorsController::Enabled() {
    // Without an inventory both collections stay null, and the weapon range falls back to the
    // model's default.
    inventory = FindPlayerInventory();
    equipedWeaponCollection = inventory ? inventory->GetSlotCollection("EquippedWeapon") : nullptr;
    equippableCollection = inventory ? inventory->GetItemCollection("Equippable") : nullptr;

    RaycastModel& aim = *Models().raycastModel;
    subscriptions.Add(aim.OnHitChanged, this, &InteractionCursorsController::NewHit);
    if (equipedWeaponCollection)
        subscriptions.Add(equipedWeaponCollection->OnUpdate, this, &InteractionCursorsController::UpdateWeaponRange);
    // The events tell of later changes, so the weapon and the collider that are there already are
    // taken in by hand.
    UpdateWeaponRange();
    NewHit(aim.HitCollider());
    ShowCursor();
}

void InteractionCursorsController::Disabled() {
    subscriptions.Clear();
    cursorView.Hide();
}

// What is in the hand, or else the first thing ready to be taken in it.
void InteractionCursorsController::UpdateWeaponRange() {
    const Item* weapon = nullptr;
    if (inventory && equipedWeaponCollection)
        if (const ItemStack* held = equipedWeaponCollection->GetItemAtSlot(0)) weapon = &held->item;
    if (!weapon && inventory && equippableCollection && !equippableCollection->IsEmpty())
        weapon = &equippableCollection->Stacks().front().item;
    // A weapon that has no "Range" of its own gets the default as well.
    const float* range = weapon ? weapon->Find<float>("Range") : nullptr;
    weaponRange = range ? *range : Models().raycastModel->DefaultWeaponRange();
}

// With no collider the last target is kept, and then found out of reach.
void InteractionCursorsController::NewHit(Collider* collider) {
    // Done while the old target is still known, since it is replaced just below. If the new hit
    // leads to the same target, Frame outlines it again when it is in reach.
    if (outlineTarget) Models().outlineModel->RemoveOutline(*outlineTarget);
    if (collider) {
        outlineTarget = collider->GetNode().Get<IOutlineTarget>();
        // Null for a target that can be outlined but not used, such as a DamageMediator. That
        // clears the object of the last hit, and makes Frame measure by the weapon's range.
        interactionObject = dynamic_cast<InteractionObject*>(outlineTarget.Get());
    }
    rayCastHitChanged = true;
}

void InteractionCursorsController::Frame() {
    RaycastModel& aim = *Models().raycastModel;
    bool inReach = false;
    // With a hand's reach of 3 and a weapon range of 5, a lever 4 away is out of reach while an
    // enemy 4 away is within it. A thing to use is never measured by the weapon, even when the
    // weapon reaches further.
    if (aim.HasHitObject() && interactionObject)
        inReach = aim.HitDistance() <= Models().interactionCursorsModel->InteractionDistance();
    else if (aim.HasHitObject() && outlineTarget)
        inReach = aim.HitDistance() <= weaponRange;
    // Stored before ShowCursor runs, which reads the reach from the model and not from this local
    // value.
    if (aim.IsInDistance() != inReach) {
        aim.SetIsInDistance(inReach);
        isInDistnceChanged = true;
    }
    if (!isInDistnceChanged && !rayCastHitChanged) return;

    // With nothing hit, inReach is false, so the target kept from before loses its outline here.
    if (outlineTarget) {
        OutlineModel& outlines = *Models().outlineModel;
        if (inReach)
            outlines.AddOutline(*outlineTarget);
        else
            outlines.RemoveOutline(*outlineTarget);
    }
    isInDistnceChanged = rayCastHitChanged = false;
    ShowCursor();
}

// Always a fresh one, so that its record is of this target. The default cursor has neither record nor view controller,
// so one that is shown already stays, and looking from one plain thing to another costs nothing.
void InteractionCursorsController::ShowCursor() {
    // Out of reach counts as no object at all, which leads to the default cursor.
    InteractionObject* object = Models().raycastModel->IsInDistance() ? interactionObject.Get() : nullptr;
    const InteractionObjectID kind = object ? object->InteractionObjectID() : InteractionObjectID::None;
    const auto show = [&](ViewConfigID config, const auto& record) {
        cursorView.Hide();
        cursorView.Show(config, nullptr, record);
    };
    switch (kind) {
    case InteractionObjectID::Pickup: show(ViewConfigID::PickupCursor, PickupCursorDataViewController(object)); break;
    case InteractionObjectID::Loot: show(ViewConfigID::LootCursor, LootCursorDataViewController(object)); break;
    case InteractionObjectID::Sleep: show(ViewConfigID::SleepCursor, SleepCursorDataViewController(object)); break;
    case InteractionObjectID::DungeonEntrance:
        show(ViewConfigID::DungeonEntranceCursor, DungeonEntranceCursorDataViewController(object));
        break;
    case InteractionObjectID::CraftMachine:
        // If the node has no machine, the cursor is shown all the same and its Act does nothing.
        show(ViewConfigID::CraftMachineCursor,
             CraftMachineCursorDataViewController(object->GetNode().Get<CraftMachine>()));
        break;
    case InteractionObjectID::PuzzleSwitch:
        show(ViewConfigID::PuzzleSwitchCursor, SwitchCursorDataViewController(object));
        break;
    case InteractionObjectID::ActivateByItems:
        show(ViewConfigID::ActivateByItemsCursor, ActivateByItemsCursorDataViewController(object));
        break;
    case InteractionObjectID::MainQuest:
        show(ViewConfigID::MainQuestInteractableCursor, MainQuestInteractableCursorDataViewController(object));
        break;
    // Takes in None and each kind that has no case above.
    default:
        if (IView* shown = cursorView.Get(); shown && Views().IsShownAs(shown, ViewConfigID::DefaultCursor)) return;
        cursorView.Hide();
        cursorView.Show(ViewConfigID::DefaultCursor);
        break;
    }
}

} // namespace Tolvan
