// Counts what an action takes from the heap, as the address sanitizer sees it.
#pragma once

#include <functional>

namespace Tolvan {

int AllocationsDuring(const std::function<void()>& action);

} // namespace Tolvan
