// An authored value that changes with one number, such as the time of day.
#pragma once

#include "engine/core/color.h"

#include <algorithm>
#include <vector>

namespace Tolvan {

// Straight between its keys, which are in rising order, and level beyond them.
template <class Value>
class Keyframes {
public:
    struct Key {
        float at;
        Value value;
    };

    Keyframes(std::initializer_list<Key> authored = {{0, Value{}}}) : keys(authored) {}

    Value operator()(float at) const {
        const auto next = std::ranges::upper_bound(keys, at, {}, &Key::at);
        if (next == keys.begin()) return keys.front().value;
        if (next == keys.end()) return keys.back().value;
        const Key& previous = *std::prev(next);
        return glm::mix(previous.value, next->value, (at - previous.at) / (next->at - previous.at));
    }

private:
    std::vector<Key> keys;
};

using Curve = Keyframes<float>;
using Gradient = Keyframes<Color>;

} // namespace Tolvan
