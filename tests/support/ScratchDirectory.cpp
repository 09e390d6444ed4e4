/*
 * Gives a test a folder of its own by making it and changing the process's current directory into
 * it.
 */
#include "ScratchDirectory.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

namespace orbidan::test {

std::filesystem::path MakeTemporaryFolder(std::string_view prefix)
{
    // mkdtemp replaces the six X's in place, so the string must be writable and afterwards holds
    // the real path.
    std::string pattern = (std::filesystem::temp_directory_path() / prefix).string() + "-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder from " + pattern);
    }
    return pattern;
}

ScratchDirectory::ScratchDirectory()
    : previous_(std::filesystem::current_path()), path_(MakeTemporaryFolder("orbidan-test"))
{
    std::filesystem::current_path(path_);
}

ScratchDirectory::~ScratchDirectory()
{
    // Leaves the folder before removing it. A failed removal is ignored, since a destructor must
    // not throw.
    std::filesystem::current_path(previous_);
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace orbidan::test
