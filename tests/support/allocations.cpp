/*
 * Hooks the sanitizer's allocator and returns how far the calling thread's count of allocations
 * rises while the action runs; frees do not lower it.
 */
#include "support/allocations.h"

#include "engine/core/failure.h"

#include <sanitizer/allocator_interface.h>

namespace Tolvan {

int AllocationsDuring(const std::function<void()>& action) {
    static thread_local int count = 0;
    // Being static, this installs the hooks on the first call only.
    static const int installed = __sanitizer_install_malloc_and_free_hooks(
        [](const volatile void*, std::size_t) { ++count; }, [](const volatile void*) {});
    Require(installed != 0, "cannot watch the heap");
    const int before = count;
    action();
    return count - before;
}

} // namespace Tolvan
