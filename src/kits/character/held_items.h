// Shows in front of the eyes what the character holds in its hand, or its bare hands when the hand is empty, sways it
// with the walk, and swings it when the player uses it. The swing's clip marks the moment of the strike, which the
// animator raises as "OnAnimatorItemUse" on the character's node for whatever the held item does.
#pragma once

#include "engine/animation/jointed_animator.h"
#include "kits/character/character_locomotion.h"
#include "kits/inventory/equip_bridge.h"

#include <map>

namespace Tolvan {

inline constexpr EventName<> OnAnimatorItemUse{"OnAnimatorItemUse"};

class HeldItems final : public Component {
public:
    Ref<CharacterInventoryBridge> bridge;
    Ref<PlayerInput> input;
    Ref<CharacterLocomotion> character;
    std::string handCollection = "EquippedWeapon";
    std::string useButton = "Fire1";

    // How an item looks in the hand; an empty template for one that has no look. Both stand at the grip.
    std::function<Template(const Item&)> itemModel;
    Template bareHands;
    // Its clips move the joint "Grip", which carries the shown model, and it answers the trigger "Use".
    std::shared_ptr<const AnimatorController> swing;

    // The hand bobs by this much, in metres, once in every stride.
    float swayDepth = 0.015f;
    float strideLength = 2;

    // What the hand holds now, if anything.
    const Item* Held() const { return shownItem ? &*shownItem : nullptr; }
    // The model in the hand, switched on: the item's, or the bare hands. Each kind of item keeps its own, which is
    // switched off while put away.
    Node* Shown() const { return shown.Get(); }
    Animator* HandAnimator() const { return animator.Get(); }

private:
    void Enabled() override;
    void Frame() override;
    void Disabled() override { subscriptions.Clear(); }

    void BuildHand();
    void Refresh();
    Ref<Node> LookFor(const std::string& itemName);
    void Sway(float seconds);

    Ref<Node> hand;
    Ref<Node> grip;
    Ref<Animator> animator;
    Ref<Node> shown;
    // By the name of the item; bare hands by no name.
    std::map<std::string, Ref<Node>> looks;
    std::optional<Item> shownItem;
    bool shownOnce = false;
    float strides = 0;
    Subscriptions subscriptions;
};

} // namespace Tolvan
