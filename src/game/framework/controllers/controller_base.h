// The base of every controller. Each has a node of its own, and works while that node is switched on.
#pragma once

#include "engine/core/component.h"

namespace Tolvan {

class ControllerBase : public Component {
protected:
    ControllerBase() = default;
};

} // namespace Tolvan
