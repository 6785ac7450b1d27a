/*
 * Appends text to an open cache file and reads a whole file back, both under one process-wide
 * mutex. A failure comes back as false or an empty optional, after an error line that names the
 * operation.
 */
#include "analytics/caching/IOUtils.h"

#include "analytics/logging/PondmetricsLogs.h"
#include "engine/io/FileSystem.h"

namespace Kelmwick::Pondmetrics::Caching {

std::mutex& IOUtils::ReadWriteLocker() {
    static std::mutex lock;
    return lock;
}

bool IOUtils::AppendStringToFile(Engine::AppendFile& file, std::string_view text) {
    if (text.empty()) return true;
    const std::lock_guard lock(ReadWriteLocker());
    const Engine::IoStatus status = file.Append(text);
    if (!status) PondmetricsLogs::Error(status.Error(), "AppendStringToFile");
    return status.IsOk();
}

std::optional<std::string> IOUtils::ReadAllFromFile(const std::filesystem::path& path) {
    const std::lock_guard lock(ReadWriteLocker());
    // Tested under the lock and before the read, so a missing file returns quietly and the error
    // line is kept for a read that fails.
    if (!Engine::FileSystem::FileExists(path)) return std::nullopt;
    auto text = Engine::FileSystem::ReadAllText(path);
    if (!text) {
        PondmetricsLogs::Error(text.Error(), "ReadAllFromFile");
        return std::nullopt;
    }
    return std::move(text.Value());
}

}  // namespace Kelmwick::Pondmetrics::Caching
