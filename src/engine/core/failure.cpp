#include "engine/core/failure.h"

#include <fmt/format.h>

#include <cstdlib>

namespace Tolvan {

void Fail(std::string_view problem, std::source_location where) {
    // Past the log, which may be redirected to something that dies with us.
    fmt::print(stderr, "error: {} ({}:{}, {})\n", problem, where.file_name(), where.line(), where.function_name());
    std::abort();
}

} // namespace Tolvan
