#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/AppendFile.h"

namespace Kelmwick::Pondmetrics::Caching {

// The cache's file access. One static lock serialises every append and every whole-file read, so a
// reader never sees half a line. Errors are logged here and swallowed.
class IOUtils {
public:
    // Appends to the open file; an empty text does nothing. False (logged) on an I/O error.
    static bool AppendStringToFile(Engine::AppendFile& file, std::string_view text);
    // The file's UTF-8 text without its byte-order mark; empty when the file is missing, or on an
    // I/O error (logged).
    static std::optional<std::string> ReadAllFromFile(const std::filesystem::path& path);

private:
    static std::mutex& ReadWriteLocker();
};

}  // namespace Kelmwick::Pondmetrics::Caching
