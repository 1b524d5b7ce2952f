// What the body plans share while they make a creature's clips: keys for its joints, loops of a stride, and the pace of
// its legs. Each plan makes its own clips, in a file of its own.
#pragma once

#include "content/creatures/creature_looks.h"
#include "content/creatures/creature_models.h"
#include "content/creatures/creature_parts.h"
#include "engine/animation/clip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tolvan::CreatureMoves {

using Keys = std::vector<std::pair<float, Vec3>>;

inline JointTrack Turns(std::string_view joint, const Keys& keys) {
    JointTrack track{.joint = std::string(joint)};
    for (const auto& [time, degrees] : keys) track.rotations.push_back({time, FromEuler(degrees)});
    return track;
}

inline JointTrack Places(std::string_view joint, const Keys& keys) {
    JointTrack track{.joint = std::string(joint)};
    for (const auto& [time, position] : keys) track.positions.push_back({time, position});
    return track;
}

// A loop through eight keys of `shape`, which is given the turn's share of a round from 0 to 1.
inline Keys Loop(float period, const std::function<Vec3(float)>& shape) {
    Keys keys;
    constexpr int steps = 8;
    for (int step = 0; step <= steps; ++step) {
        const float share = static_cast<float>(step) / steps;
        keys.emplace_back(period * share, shape(share));
    }
    return keys;
}

inline float Sine(float share, float phase) {
    return std::sin(2 * std::numbers::pi_v<float> * (share + phase));
}

inline JointTrack Swing(std::string_view joint, float period, Vec3 degrees, float phase, Vec3 offset = Vec3{0}) {
    return Turns(joint, Loop(period, [&](float share) { return offset + degrees * Sine(share, phase); }));
}

inline std::shared_ptr<const AnimationClip> Clip(std::string name, float length, bool looping,
                                                 std::vector<JointTrack> tracks, std::vector<ClipMark> marks = {}) {
    return std::make_shared<const AnimationClip>(AnimationClip{.name = std::move(name),
                                                               .length = length,
                                                               .looping = looping,
                                                               .tracks = std::move(tracks),
                                                               .marks = std::move(marks)});
}

// One round of the legs: how long it takes at a speed, and how far each leg swings to either side.
struct Pace {
    float period;
    float swing;
};

// A foot on the ground moves back under the body as fast as the body moves on, for the share of a round that it
// stands; a quick small creature bounds, and its feet leave the ground for longer.
inline Pace PaceFor(float reach, float speed, float degrees, float standing) {
    const float period = 2 * reach * std::sin(glm::radians(degrees)) / (std::max(speed, 0.1f) * standing);
    return {std::clamp(period, 0.24f, 1.6f), degrees};
}

struct Clips {
    std::array<std::shared_ptr<const AnimationClip>, 4> idles;
    std::shared_ptr<const AnimationClip> walk, run, attack, hit, die, swim;
};

inline constexpr const char* attackMark = "AttackTarget";

// Four legs, or a shell with flippers.
Clips FourLeggedClips(const CreatureLook& look, const Frame& frame, const CreatureGait& gait);
Clips TwoLeggedClips(const CreatureLook& look, const Frame& frame, const CreatureGait& gait);
Clips ManyLeggedClips(const CreatureLook& look, const Frame& frame, const CreatureGait& gait);

} // namespace Tolvan::CreatureMoves
