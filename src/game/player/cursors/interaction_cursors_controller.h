// Chooses the cursor at the middle of the screen from what the aim finds and how far away it is, and outlines what is
// within reach: a thing to use within the hand's reach, anything else that can be outlined within the weapon's.
#pragma once

#include "game/framework/controllers/controller_base.h"
#include "game/framework/views/held_view.h"
#include "game/player/aim/interaction_object.h"
#include "kits/inventory/inventory.h"

namespace Tolvan {

class Collider;

class InteractionCursorsController final : public ControllerBase {
public:
    // In metres, as of the last change of the hand.
    float WeaponRange() const { return weaponRange; }

private:
    void Enabled() override;
    void Disabled() override;
    void Frame() override;

    void UpdateWeaponRange();
    void NewHit(Collider* collider);
    void ShowCursor();

    // The player's, which lives for the whole game.
    Ref<Inventory> inventory;
    ItemSlotCollection* equipedWeaponCollection = nullptr;
    ItemCollection* equippableCollection = nullptr;
    HeldView cursorView;
    Ref<IOutlineTarget> outlineTarget;
    Ref<InteractionObject> interactionObject;
    bool isInDistnceChanged = false;
    bool rayCastHitChanged = false;
    float weaponRange = 0;
    Subscriptions subscriptions;
};

} // namespace Tolvan
