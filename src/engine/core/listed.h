// The base of a component whose live instances something else walks, as the renderer walks the lights.
#pragma once

#include "engine/core/component.h"

#include <span>
#include <vector>

namespace Tolvan {

template <class Self>
class Listed : public Component {
public:
    // In no particular order. Valid until one is enabled or disabled.
    static std::span<Self* const> All() { return instances; }

protected:
    void Enabled() override {
        place = instances.size();
        instances.push_back(static_cast<Self*>(this));
    }

    void Disabled() override {
        instances[place] = instances.back();
        static_cast<Listed*>(instances[place])->place = place;
        instances.pop_back();
    }

private:
    static inline std::vector<Self*> instances;

    std::size_t place = 0;
};

} // namespace Tolvan
