#pragma once

#include <filesystem>
#include <string_view>

namespace orbidan::test {

// Makes a new, empty folder in the system's temporary folder, named from the
// prefix and a unique suffix; throws when it cannot.
std::filesystem::path MakeTemporaryFolder(std::string_view prefix);

// A fresh temporary directory that is the current directory for its lifetime;
// it goes, with all it holds, when the object goes.
class ScratchDirectory {
public:
    ScratchDirectory();
    ~ScratchDirectory();
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

}  // namespace orbidan::test
