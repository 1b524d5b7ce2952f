// Colours: red, green, blue and opacity, each from 0 to 1, as a screen shows them.
#pragma once

#include "engine/core/math.h"

#include <cstdint>

namespace Tolvan {

using Color = glm::vec4;

constexpr Color Rgb(std::uint32_t hex, float alpha = 1) {
    const auto channel = [hex](int shift) { return static_cast<float>((hex >> shift) & 0xff) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
}

constexpr Color WithAlpha(Color color, float alpha) {
    return {color.x, color.y, color.z, alpha};
}

// Darker below 1 and lighter above, at the same opacity.
constexpr Color Shaded(Color color, float brightness) {
    return {color.r * brightness, color.g * brightness, color.b * brightness, color.a};
}

namespace Colors {
inline constexpr Color white{1, 1, 1, 1};
inline constexpr Color black{0, 0, 0, 1};
inline constexpr Color clear{0, 0, 0, 0};
} // namespace Colors

// A byte a channel, for what is kept in bulk.
struct PackedColor {
    PackedColor() = default;
    PackedColor(Color color) : channels(glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f) {}

    Color Unpacked() const { return Color(channels) / 255.0f; }

    glm::u8vec4 channels{255};
};

} // namespace Tolvan
