#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/io/TemporaryFolder.h"

namespace Engine::Testing {

// A memory file system (tmpfs) of a given size mounted on a fresh temporary folder, unmounted when
// the object goes away: a small disk that really fills. Mounting needs the right to (root here);
// without it nothing is mounted and Reason() says why, for the test's skip message.
class SmallFileSystem {
public:
    explicit SmallFileSystem(size_t bytes);
    ~SmallFileSystem();
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool IsMounted() const { return mounted_; }
    const std::string& Reason() const { return reason_; }
    const std::filesystem::path& Path() const { return folder_->Path(); }

private:
    std::unique_ptr<TemporaryFolder> folder_;
    bool mounted_ = false;
    std::string reason_;
};

}  // namespace Engine::Testing
