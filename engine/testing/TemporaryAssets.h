#pragma once

#include <filesystem>
#include <string_view>

#include "engine/io/FileSystem.h"
#include "engine/io/Paths.h"
#include "engine/io/TemporaryFolder.h"

namespace Engine::Testing {

// A temporary folder standing in for the assets root while it lives: the files a test writes into it
// are what Resources and the services read. The default root comes back when it goes.
class TemporaryAssets {
public:
    TemporaryAssets() { Paths::SetAssetsPath(folder_.Path()); }
    ~TemporaryAssets() { Paths::SetAssetsPath({}); }
    TemporaryAssets(const TemporaryAssets&) = delete;
    TemporaryAssets& operator=(const TemporaryAssets&) = delete;

    // Writes an asset file ("Localization/Terms.json"), making its folders; false when that fails.
    [[nodiscard]] bool Write(const std::filesystem::path& relativePath, std::string_view text) const {
        const std::filesystem::path file = folder_.Path() / relativePath;
        return FileSystem::CreateDirectory(file.parent_path()) && FileSystem::WriteAllText(file, text);
    }

private:
    TemporaryFolder folder_{"assets"};
};

}  // namespace Engine::Testing
