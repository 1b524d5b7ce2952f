// Counts what this thread takes from the heap with `new`, which is all that our own code does.
#pragma once

#include <cstddef>

namespace Tolvan {

std::size_t AllocationsSoFar();

} // namespace Tolvan
