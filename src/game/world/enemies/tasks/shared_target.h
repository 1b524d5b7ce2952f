// The tree variable that holds a foe or a friend as a Target, beside the kit's variables of nodes and plain values.
#pragma once

#include "engine/core/ref.h"
#include "game/world/targets/target.h"
#include "kits/behaviour/shared_variables.h"

namespace Tolvan {

using SharedTarget = Shared<Ref<Target>>;
using SharedNode = Shared<Ref<Node>>;

} // namespace Tolvan
