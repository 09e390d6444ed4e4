#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace orbidan::test {

// The bytes of a file, made up by a test or read back from disk.
using Bytes = std::vector<std::uint8_t>;

void WriteFile(const std::filesystem::path& path, const Bytes& bytes);  // throws when it cannot
Bytes ReadFile(const std::filesystem::path& path);

}  // namespace orbidan::test
