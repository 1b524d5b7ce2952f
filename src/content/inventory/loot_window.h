// The loot window: the bag beside a container, with the item panel between them.
#pragma once

#include "engine/ui/element.h"

namespace Tolvan {

void BuildLootInventoryView(Element& root);

} // namespace Tolvan
