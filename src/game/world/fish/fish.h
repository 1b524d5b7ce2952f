// A fish in its box of water, which the spear catches: it gives experience and its loot, and its spawner brings
// another. It rests, turns and swims to points of its box, and dashes off without resting while the player is near.
#pragma once

#include "engine/animation/jointed_animator.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/listed.h"
#include "game/world/loot/random_loot_settings.h"

#include <string>
#include <string_view>

namespace Tolvan {

// What the fish's collider is tagged, so that a spear knows it at once.
inline constexpr std::string_view fishTag = "Fish";

class Fish : public Listed<Fish>, public Cloneable {
public:
    Ref<Animator> animator;
    // The pool's name for the caught fish that the spear shows.
    std::string catchedObjectKey;
    RandomLootSettings randomLootSettings;
    int catchExperience = 20;
    // Metres a second.
    float normalSpeed = 0.5f;
    float escapeSpeed = 1.5f;
    // Seconds of rest between swims.
    float idleMinTime = 2;
    float idleMaxTime = 8;
    // Degrees a second.
    float rotationSpeed = 360;
    float playerEscapeDistance = 3;
    // Seconds of game time between looks for the player.
    float updateEscapeTimeRate = 0.5f;
    Vec3 swimZoneSize{1};
    // The box's angles in degrees, and its centre.
    Vec3 swimZoneRotation{0};
    Vec3 startPoint{0};

    const std::string& CatchedObjectKey() const { return catchedObjectKey; }
    const RandomLootSettings& LootSettings() const { return randomLootSettings; }

    // Gives the fish its box and starts its swimming afresh.
    void Init(Vec3 size, Vec3 rotation, Vec3 center);

    // Caught: the experience, then OnFishDeath.
    void FishDeath();

    bool IsEscape() const { return isEscape; }
    Vec3 DestinationPoint() const { return destinationPoint; }

    // A point of the box, chosen as the fish chooses where to swim.
    Vec3 RandomPointInZone() const;

    Event<> OnFishDeath;

    // This frame's part of its behaviour; FishSwimming calls it for every fish in the water.
    void Swim();

private:
    enum class Step { Level, Rest, Face, Swim };

    void Created() override;

    void WatchPlayer();
    void BeginSequence();
    // Takes the present step as far as it goes in this frame: true when the next one starts at once.
    bool Advance();
    // Each is one frame's part: true once there.
    bool TurnStep(Quat target);
    bool SwimStep(float speed);
    void SetSpeed(float speed);

    Vec3 destinationPoint{0};
    bool isEscape = false;
    float playerEscapeDistanceSqr = 0;
    Ref<Node> fishTransform;
    Ref<Node> playerTransform;
    double lastEscapeUpdateTime = 0;
    int speedHash = -1;
    Step step = Step::Level;
    Quat turnTarget = noRotation;
    double restUntil = 0;
    float swimSpeed = 0;
};

// Moves every fish in the water, from one hook that is there all game: a shoal that comes and goes then changes
// nothing in the frame's walk, and a frame allocates nothing whatever the fish are doing.
class FishSwimming final : public Component {
    void Frame() override;
};

} // namespace Tolvan
