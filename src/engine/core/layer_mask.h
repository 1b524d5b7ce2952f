// A set of the 32 layers that nodes lie on: what a ray can hit, or a camera see.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace Tolvan {

class LayerMask {
public:
    constexpr LayerMask() = default;
    constexpr LayerMask(std::initializer_list<int> layers) {
        for (const int layer : layers) bits |= 1u << layer;
    }

    static constexpr LayerMask All() { return ~LayerMask{}; }

    constexpr bool Contains(int layer) const { return ((bits >> layer) & 1) != 0; }
    constexpr std::uint32_t Bits() const { return bits; }

    constexpr LayerMask operator~() const {
        LayerMask others;
        others.bits = ~bits;
        return others;
    }

private:
    std::uint32_t bits = 0;
};

} // namespace Tolvan
