// A movement authored once and shared: keyed turns and places of named joints over time, and the moments it marks.
#pragma once

#include "engine/core/math.h"

#include <string>
#include <vector>

namespace Tolvan {

template <class Value>
struct ClipKey {
    float time = 0;
    Value value;
};

// The keys of one joint, each list in rising order of time. An empty list leaves that part of the joint alone.
struct JointTrack {
    std::string joint;
    std::vector<ClipKey<Vec3>> positions;
    std::vector<ClipKey<Quat>> rotations;
};

// A named moment of a clip, raised as an event of that name when playing passes it.
struct ClipMark {
    float time = 0;
    std::string event;
};

struct AnimationClip {
    std::string name;
    float length = 1;
    bool looping = false;
    std::vector<JointTrack> tracks;
    std::vector<ClipMark> marks;
};

// Straight between the keys, and level beyond the first and the last.
Vec3 SampleKeys(const std::vector<ClipKey<Vec3>>& keys, float time);
Quat SampleKeys(const std::vector<ClipKey<Quat>>& keys, float time);

} // namespace Tolvan
