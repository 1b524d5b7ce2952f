/*
 * Sets up a test's temporary folder and log capture, and checks for leftovers when the fixture is
 * destroyed. File helpers resolve their names against that folder, which is deleted at the end.
 */
#include "support/sandbox_test.h"

#include "engine/core/failure.h"
#include "engine/core/files.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace Tolvan {
namespace {

std::filesystem::path NewFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "tolvan-test-XXXXXX";
    // mkdtemp replaces the X's in place, so the pattern becomes the folder's path.
    Require(mkdtemp(pattern.data()) != nullptr, "cannot make a temporary folder");
    return pattern;
}

} // namespace

SandboxTest::SandboxTest()
    : folder(NewFolder()), redirect([this](Log::Level level, std::string_view line) {
          if (level == Log::Level::Error) errors.emplace_back(line);
      }) {
    // The trace is static and would still hold an earlier test's lines.
    trace.clear();
}

SandboxTest::~SandboxTest() {
    EXPECT_EQ(errors, Lines{}) << "unexpected error lines";
    // Members of derived fixtures are already destroyed here, so what they owned is not counted.
    EXPECT_EQ(ExistingCount(), objectsAtStart) << "objects were left over";
    std::filesystem::remove_all(folder);
}

void SandboxTest::Put(const std::string& name, std::string_view text) const {
    std::filesystem::create_directories((folder / name).parent_path());
    std::ofstream(folder / name, std::ios::binary) << text;
}

std::string SandboxTest::Contents(const std::string& name) const {
    return ReadFile(folder / name).value_or("(no file)");
}

Lines SandboxTest::FileNames() const {
    Lines names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    // Directory iteration has no specified order.
    std::ranges::sort(names);
    return names;
}

std::filesystem::path SandboxTest::BuildFolder() {
    // Follows the running program itself, so the working directory does not matter.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

} // namespace Tolvan
