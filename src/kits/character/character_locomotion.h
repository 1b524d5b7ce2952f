// Walks, jumps and falls as the player's input asks. Its node is at the character's feet, and stays upright.
#pragma once

#include "kits/character/abilities.h"
#include "kits/character/capsule_mover.h"
#include "kits/character/player_input.h"

namespace Tolvan {

class CharacterLocomotion : public Component {
public:
    Ref<PlayerInput> input;
    CapsuleMover body;
    // In metres and seconds.
    float walkSpeed = 4.2f;
    float groundAcceleration = 45;
    float airAcceleration = 12;
    float gravity = 20;

    // Whether it is being steered anywhere, even if a wall is in the way.
    bool IsMoving() const { return moving; }
    bool IsGrounded() const { return footing.has_value(); }
    // What the last physics step really covered.
    Vec3 Velocity() const { return velocity; }

    // Where to show the feet in this frame: between the last two physics steps, and eased over stairs.
    Vec3 SmoothPosition() const;

    // In degrees from north to east.
    float Heading() const { return ToEuler(GetNode().Rotation()).y; }
    void Turn(float degrees);

    // It arrives at rest, and the way there is no fall. Of the rotation only the heading is kept.
    void SetPositionAndRotation(Vec3 position, Quat rotation);

    // On top of the game's. At 0 it neither falls nor turns.
    float TimeScale() const { return timeScale; }
    void SetTimeScale(float value) { timeScale = value; }

    template <std::derived_from<Ability> T>
    T& AddAbility(int index) {
        return static_cast<T&>(*(abilities[index] = std::make_unique<T>()));
    }

    // None if the index is empty, or holds another kind.
    template <std::derived_from<Ability> T>
    T* GetAbility(int index) const {
        const auto entry = abilities.find(index);
        return entry == abilities.end() ? nullptr : dynamic_cast<T*>(entry->second.get());
    }

    void StartAbility(Ability& ability);
    void StopAbility(Ability& ability) { ability.active = false; }
    void SetAbilityActive(Ability& ability, bool value) { value ? StartAbility(ability) : StopAbility(ability); }

    // With the height of the fall, in metres.
    Event<float> OnLand;
    // It has been put somewhere.
    Event<> OnPlaced;
    // It has fallen out of the world, and knows no ground to go back to. A listener has to put it somewhere.
    Event<> OnLost;

private:
    void Enabled() override;
    void PhysicsStep() override;
    void Disabled() override { subscriptions.Clear(); }

    JumpAbility* Jump() const;
    void NoticeJumpButton();
    void BeginAt(Vec3 position);
    void Arrive();
    void Steer(float seconds);
    void JumpIfAsked(float seconds);
    void Walk(Footing from, float seconds);
    void Fly(float seconds);
    void RescueIfLost();

    std::map<int, std::unique_ptr<Ability>> abilities;
    Subscriptions subscriptions;
    float timeScale = 1;

    Vec3 feet{0};
    std::optional<Footing> footing;
    std::optional<Vec3> safeGround;
    bool justPlaced = true;

    // The level velocity that it strives for. Walls do not take from it, so it slides along them at an even pace.
    Vec3 drive{0};
    float upwardSpeed = 0;
    Vec3 velocity{0};
    bool moving = false;
    float fallTop = 0;

    // For how much longer a press waits for the ground, and lost ground can still be jumped from.
    float jumpWish = 0;
    float jumpGrace = 0;

    // The view trails the feet by this after a sudden move, and catches up.
    Vec3 lag{0};
    Vec3 shownBefore{0};
};

} // namespace Tolvan
