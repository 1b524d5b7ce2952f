// Where each kind of enemy lives on the island: a spawner for each, placed by rule around the places, under savers by
// square.
#pragma once

#include "content/island/island.h"
#include "engine/core/node.h"

namespace Tolvan {

void AddEnemySpawners(Node& root, const Island& island);

} // namespace Tolvan
