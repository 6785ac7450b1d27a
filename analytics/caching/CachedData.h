#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/json/Json.h"

namespace Kelmwick::Pondmetrics::Caching {

// One batch file of the cache and the events read from it, in file order.
struct FileSystemCachedData {
    std::filesystem::path FileInfo;
    std::vector<Engine::Json> Events;
};

}  // namespace Kelmwick::Pondmetrics::Caching
