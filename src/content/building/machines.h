// What makes a placed piece a craft machine: its recipes and inventories, the cursor that opens its window, the fire
// that burns while it cooks and, on a garden bed, the plants that grow in it.
#pragma once

#include "engine/core/node.h"

#include <string_view>

namespace Tolvan {

// Nothing for a piece that is no machine. `flames`, the tongues of its fire if it has one, burn while it works.
void AddCraftMachine(Node& node, std::string_view pieceName, Node* flames);

// The garden's plants, lent by the object pool, and the fires' crackle, made while the game loads.
void PrepareMachineLooks();

} // namespace Tolvan
