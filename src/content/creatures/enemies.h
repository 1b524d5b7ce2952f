// The enemies' templates in the pool, one for each kind, each made from the kind's numbers, its look and the tree of
// its temper.
#pragma once

namespace Tolvan {

// Once for each game, after the tables are read and before the island is built.
void DefineEnemies();

} // namespace Tolvan
