#pragma once

#include <filesystem>
#include <string_view>

namespace Engine {

// A fresh, empty folder under the system's temporary directory, removed with everything in it when
// the object goes away. Tests use one as the data folder.
class TemporaryFolder {
public:
    explicit TemporaryFolder(std::string_view prefix = "game");
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& child) const { return path_ / child; }

private:
    std::filesystem::path path_;
};

}  // namespace Engine
