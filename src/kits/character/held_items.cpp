#include "kits/character/held_items.h"

#include "engine/core/time.h"

#include <cmath>
#include <numbers>

namespace Tolvan {

void HeldItems::BuildHand() {
    // The hand is a node of its own, so that the sway moves it and the swing moves the grip below it.
    Node& handNode = GetNode().AddInactiveChild("Hand");
    grip = handNode.AddChild("Grip");
    auto& handAnimator = handNode.Add<Animator>();
    handAnimator.controller = swing;
    if (bridge) handAnimator.eventsNode = bridge->GetNode();
    animator = handAnimator;
    hand = handNode;
    if (swing) handNode.SetActive(true);
}

void HeldItems::Enabled() {
    if (!hand) BuildHand();
    if (bridge) {
        subscriptions.Add(bridge->OnEquipItem, this, [this](const Item&, std::size_t) { Refresh(); });
        subscriptions.Add(bridge->OnUnequipItem, this, [this](const Item&) { Refresh(); });
    }
    // A loaded game may have put something in the hand while this was off.
    Refresh();
}

void HeldItems::Refresh() {
    const ItemSlotCollection* slots =
        bridge && bridge->inventory ? bridge->inventory->GetSlotCollection(handCollection) : nullptr;
    const ItemStack* held = slots ? slots->GetItemAtSlot(0) : nullptr;
    const std::optional<Item> now = held ? std::optional<Item>(held->item) : std::nullopt;
    if (shownOnce && now == shownItem) return;
    shownOnce = true;
    shownItem = now;

    if (shown) shown->SetActive(false);
    shown = LookFor(now ? now->Definition().name : std::string());
    if (shown) shown->SetActive(true);
    if (bridge) bridge->SetActiveItem(now ? shown.Get() : nullptr);
}

// Built once for each kind of item and kept, switched off while put away, so that what a held item was busy with
// when it was put away is still there when it comes back.
Ref<Node> HeldItems::LookFor(const std::string& itemName) {
    if (const auto known = looks.find(itemName); known != looks.end()) return known->second;
    const Template look = itemName.empty() ? bareHands : (itemModel && shownItem ? itemModel(*shownItem) : Template{});
    Ref<Node> made;
    if (look) made = grip->Build(look, itemName.empty() ? "BareHands" : itemName);
    looks.emplace(itemName, made);
    return made;
}

void HeldItems::Frame() {
    const float seconds = Time::Delta();
    if (input && animator && animator->controller && input->WentDown(useButton) && Time::Scale() > 0)
        animator->SetTrigger("Use");
    Sway(seconds);
}

// Down twice in a stride, once for each foot, and across once.
void HeldItems::Sway(float seconds) {
    if (!character || !hand) return;
    const Vec3 velocity = character->Velocity();
    const float speed = character->IsGrounded() ? std::hypot(velocity.x, velocity.z) : 0;
    if (speed == 0 && strides == 0) return;
    strides = speed > 0 ? std::fmod(strides + speed * seconds / strideLength, 1.0f) : 0;
    const float turn = 2 * std::numbers::pi_v<float> * strides;
    const float depth = swayDepth * std::min(speed / character->walkSpeed, 1.3f);
    hand->SetLocalPosition({depth * std::sin(turn), -depth * std::abs(std::sin(turn)), 0});
}

} // namespace Tolvan
