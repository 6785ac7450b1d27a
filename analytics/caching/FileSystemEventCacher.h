#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "analytics/caching/CacheLineEncoder.h"
#include "analytics/caching/IEventCacher.h"
#include "engine/io/AppendFile.h"

namespace Kelmwick::Pondmetrics::Caching {

// The on-disk cache: one enciphered line per envelope, at most limit + 1 lines per batch file, files
// sent oldest first. File names are unique ("events_{unix s}.dat", then "events_{unix s}_{n}.dat" for
// further files begun in the same second or beside an earlier run's file), so no event is ever
// appended to a file that a pass has taken. The cache stays within `maxBytes` plus the current file by
// dropping the oldest closed files. Lock order: the cacher's lock, then the file lock of IOUtils.
class FileSystemEventCacher final : public IEventCacher {
public:
    static constexpr const char* TAG = "FileSystemEventCacher";
    static constexpr int kDefaultMaxEventCountInFile = 10;

    FileSystemEventCacher(std::filesystem::path rootDir, std::string passPhrase, uint64_t maxBytes);

    int MaxEventCountInFile() const;
    void SetMaxEventCountInFile(int count);
    const std::filesystem::path& RootDir() const { return rootDir_; }

    bool CacheEvent(const Engine::Json& event) override;
    std::vector<FileSystemCachedData> GetEvents() override;
    void OnTrackResult(bool success, const FileSystemCachedData& data,
                       const std::optional<std::vector<Engine::Json>>& failedEvents) override;
    void OnRejected(const FileSystemCachedData& data) override;

    // The listed batch files, oldest first.
    std::vector<std::filesystem::path> CachedFiles() const;

private:
    struct CachedFile {
        std::filesystem::path path;
        uint64_t bytes = 0;
        std::optional<int> events;  // known for files this run wrote
    };

    void FetchCachedFiles();
    void SetCurrentEventCacheFilePathLocked();
    std::deque<CachedFile>::iterator FindLocked(const std::filesystem::path& path);
    void EraseLocked(std::deque<CachedFile>::iterator file);
    void RemoveFile(const std::filesystem::path& path);
    void RemoveFromListLocked(const std::filesystem::path& path);
    std::optional<std::vector<Engine::Json>> GetEventsFromFile(const std::filesystem::path& path);
    void UpdateFileWithEvents(const std::filesystem::path& path, const std::vector<Engine::Json>& events);
    void EnforceCapLocked();

    const std::filesystem::path rootDir_;
    const std::string passPhrase_;
    const uint64_t maxBytes_;

    mutable std::mutex lockObj_;
    std::optional<CacheLineEncoder> encoder_;  // made by the first event: a missing cipher fails that event
    std::filesystem::path currentEventCacheFilePath_;
    Engine::AppendFile currentFile_;
    int eventCountInFile_ = 0;
    int maxEventCountInFile_ = kDefaultMaxEventCountInFile;
    int64_t currentSecond_ = -1;
    int sameSecondIndex_ = 0;
    std::deque<CachedFile> cachedFiles_;  // oldest first; the cap drops from the front
    uint64_t cachedBytes_ = 0;
};

}  // namespace Kelmwick::Pondmetrics::Caching
