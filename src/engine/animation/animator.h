// What starts an animation by name, for code that need not know how the animation is made.
#pragma once

#include <string_view>

namespace Tolvan {

class IAnimator {
public:
    virtual void SetTrigger(std::string_view name) = 0;

protected:
    ~IAnimator() = default;
};

} // namespace Tolvan
