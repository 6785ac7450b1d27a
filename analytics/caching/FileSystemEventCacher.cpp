/*
 * Keeps events in batch files until a caller reports what became of them. CacheEvent appends
 * enciphered lines to the current file; GetEvents closes that file, chooses a new name and reads
 * the listed files back as batches. The caller then hands a batch to OnTrackResult, which deletes
 * or rewrites its file, or to OnRejected, which moves it out. The list and its byte total change
 * together under lockObj_, and methods ending in Locked expect the caller to hold it. Batches are
 * read and rewritten outside that lock, so files are looked up again by path afterwards.
 */
#include "analytics/caching/FileSystemEventCacher.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "analytics/Constants.h"
#include "analytics/caching/IOUtils.h"
#include "analytics/logging/PondmetricsLogs.h"
#include "engine/io/FileSystem.h"
#include "engine/json/JsonParse.h"
#include "engine/text/Text.h"
#include "engine/time/Clock.h"
#include "sdk/core/utilities/SecurityUtils.h"

namespace Kelmwick::Pondmetrics::Caching {

namespace {

using DaduzidozURE::Core::Utilities::SecurityUtils;

// Integer division drops the fraction, so files begun within one second share this number and need
// an index to tell them apart.
int64_t UnixSecondsNow() {
    return (Engine::Clock::UtcNow() - Engine::DateTime::UnixEpoch).Ticks() / Engine::TimeSpan::TicksPerSecond;
}

// The non-empty lines of a file's text.
std::vector<std::string> Lines(std::string_view text) { return Engine::Text::Split(text, "\n", true); }

}  // namespace

FileSystemEventCacher::FileSystemEventCacher(std::filesystem::path rootDir, std::string passPhrase, uint64_t maxBytes)
    : rootDir_(std::move(rootDir)), passPhrase_(std::move(passPhrase)), maxBytes_(maxBytes) {
    if (const auto status = Engine::FileSystem::CreateDirectory(rootDir_); !status)
        PondmetricsLogs::Error(status.Error(), TAG);
    // Must come before the lock below: it locks the same non-recursive mutex itself.
    FetchCachedFiles();
    const std::lock_guard lock(lockObj_);
    SetCurrentEventCacheFilePathLocked();
    // Files left by earlier runs may already exceed the cap, for instance when this run is given a
    // smaller one.
    EnforceCapLocked();
}

int FileSystemEventCacher::MaxEventCountInFile() const {
    const std::lock_guard lock(lockObj_);
    return maxEventCountInFile_;
}

// A new limit is first compared when the next event is cached; a file already over it takes that
// event and is then closed.
void FileSystemEventCacher::SetMaxEventCountInFile(int count) {
    const std::lock_guard lock(lockObj_);
    maxEventCountInFile_ = count;
}

std::vector<std::filesystem::path> FileSystemEventCacher::CachedFiles() const {
    const std::lock_guard lock(lockObj_);
    std::vector<std::filesystem::path> paths;
    for (const auto& file : cachedFiles_) paths.push_back(file.path);
    return paths;
}

void FileSystemEventCacher::FetchCachedFiles() {
    auto files = Engine::FileSystem::ListFilesByCreationTime(rootDir_);
    if (!files) {
        PondmetricsLogs::Error(files.Error(), "FetchCachedFiles");
        return;
    }
    const std::lock_guard lock(lockObj_);
    for (const auto& entry : files.Value()) {
        // Dot files are deleted instead of listed, so they count neither toward the cap nor as
        // batches.
        if (entry.name.starts_with(".")) {
            PondmetricsLogs::Warning("File name can not start with dot(.) -> " + entry.name, "FetchCachedFiles");
            if (const auto status = Engine::FileSystem::DeleteFile(entry.path); !status)
                PondmetricsLogs::Error(status.Error(), "FetchCachedFiles");
            continue;
        }
        // The event count stays unknown, since learning it would mean reading the file;
        // EnforceCapLocked counts the lines only when it drops the file.
        cachedFiles_.push_back({entry.path, entry.size, std::nullopt});
        cachedBytes_ += entry.size;
    }
}

// Only chooses a name; the file itself is opened by the next CacheEvent. In second 1709640000 the
// first call gives events_1709640000.dat and the next one events_1709640000_1.dat.
void FileSystemEventCacher::SetCurrentEventCacheFilePathLocked() {
    PondmetricsLogs::Debug("Events file name updated", TAG);
    // CacheEvent opens a file only when none is open, so a handle left open here would keep taking
    // lines for the old batch.
    currentFile_.Close();
    const int64_t second = UnixSecondsNow();
    if (second != currentSecond_) {
        currentSecond_ = second;
        sameSecondIndex_ = 0;
    }
    // A name taken in this second, or left by an earlier run, moves on to the next index.
    for (;; ++sameSecondIndex_) {
        const std::string name = sameSecondIndex_ == 0 ? fmt::format("events_{}.dat", second)
                                                       : fmt::format("events_{}_{}.dat", second, sameSecondIndex_);
        currentEventCacheFilePath_ = rootDir_ / name;
        // A listed file exists on disk (entries are added with their first line), so the disk decides.
        if (!Engine::FileSystem::Exists(currentEventCacheFilePath_)) break;
    }
    // Steps past the name just chosen, so it is not chosen again in this second even if its file
    // was never written or has been deleted since.
    ++sameSecondIndex_;
    eventCountInFile_ = 0;
}

// The iterator holds only while the lock is held and the deque is unchanged.
std::deque<FileSystemEventCacher::CachedFile>::iterator FileSystemEventCacher::FindLocked(
    const std::filesystem::path& path) {
    return std::find_if(cachedFiles_.begin(), cachedFiles_.end(),
                        [&](const CachedFile& file) { return file.path == path; });
}

void FileSystemEventCacher::EraseLocked(std::deque<CachedFile>::iterator file) {
    // The subtraction is clamped because the total is unsigned: taking 120 from 100 must give 0,
    // not wrap to a huge number that would make the cap drop everything.
    cachedBytes_ -= std::min(cachedBytes_, file->bytes);
    cachedFiles_.erase(file);
}

bool FileSystemEventCacher::CacheEvent(const Engine::Json& event) {
    const std::lock_guard lock(lockObj_);
    if (!encoder_) encoder_.emplace(passPhrase_);
    const std::string_view line = encoder_->Line(event);
    if (PondmetricsLogs::CurrentLevel() >= PondmetricsLogs::LogLevel::Debug)
        PondmetricsLogs::Debug("Cache Event: " + std::string(encoder_->Text()), TAG);
    // Opening is put off until an event arrives, so an unused name leaves no file behind, and a
    // failed open is tried again with the next event.
    if (!currentFile_.IsOpen()) {
        if (const auto status = currentFile_.Open(currentEventCacheFilePath_); !status)
            PondmetricsLogs::Error(status.Error(), "AppendStringToFile");
    }
    const bool written = currentFile_.IsOpen() && IOUtils::AppendStringToFile(currentFile_, line);
    // Failed writes count too, so a file that cannot be written is also given up for a new name
    // once the limit is passed.
    ++eventCountInFile_;
    // The current file, once listed, is always the newest entry. Both paths are built the same way,
    // so their texts compare (path equality would parse both).
    const bool isListed =
        !cachedFiles_.empty() && cachedFiles_.back().path.native() == currentEventCacheFilePath_.native();
    CachedFile* listed = isListed ? &cachedFiles_.back() : nullptr;
    if (!listed) {
        // The entry starts with the size of the byte-order mark that begins the file, and with 0
        // events: a known count, unlike the nullopt of files from earlier runs.
        cachedFiles_.push_back({currentEventCacheFilePath_, Engine::FileSystem::kUtf8Bom.size(), 0});
        cachedBytes_ += Engine::FileSystem::kUtf8Bom.size();
        listed = &cachedFiles_.back();
    }
    if (written) {
        listed->bytes += line.size();
        listed->events = listed->events.value_or(0) + 1;
        cachedBytes_ += line.size();
    }
    // The test runs after the write: with a limit of 10, the 11th event raises the count to 11 and
    // closes the file, which therefore holds 11 lines.
    if (eventCountInFile_ > maxEventCountInFile_) {
        SetCurrentEventCacheFilePathLocked();
        // The new name must be set first, because the cap spares the current path; the file just
        // closed may now be dropped as well.
        EnforceCapLocked();
    }
    return written;
}

// Drops files from the oldest on until the total fits. With a cap of 300 and three closed files of
// 120 bytes, the total of 360 falls to 240 after one drop.
void FileSystemEventCacher::EnforceCapLocked() {
    while (cachedBytes_ > maxBytes_) {
        const auto oldest = std::find_if(cachedFiles_.begin(), cachedFiles_.end(), [&](const CachedFile& file) {
            return file.path != currentEventCacheFilePath_;
        });
        if (oldest == cachedFiles_.end()) return;
        int events = oldest->events.value_or(0);
        // The lines are counted only for the warning below; an unreadable file is reported with 0
        // events.
        if (!oldest->events) {
            if (const auto text = IOUtils::ReadAllFromFile(oldest->path))
                events = static_cast<int>(Lines(*text).size());
        }
        PondmetricsLogs::Warning(fmt::format("Event cache is over {} bytes: dropped '{}' with {} events", maxBytes_,
                                             oldest->path.filename().string(), events),
                                 TAG);
        if (const auto status = Engine::FileSystem::DeleteFile(oldest->path); !status)
            PondmetricsLogs::Error(status.Error(), TAG);
        // Erased even if the deletion failed: otherwise the total would not shrink and the loop
        // would pick the same file again without end.
        EraseLocked(oldest);
    }
}

// Files stay listed after they are returned, so a batch on which the caller never reports comes
// back in the next pass.
std::vector<FileSystemCachedData> FileSystemEventCacher::GetEvents() {
    std::vector<std::filesystem::path> pass;
    {
        // Only what was listed when the pass began its new file: events cached from now on go to
        // files the next pass takes.
        const std::lock_guard lock(lockObj_);
        SetCurrentEventCacheFilePathLocked();
        for (const auto& file : cachedFiles_) pass.push_back(file.path);
    }
    std::vector<FileSystemCachedData> batches;
    // Runs without the lock, because GetEventsFromFile may call RemoveFile, which takes it, and so
    // that events can be cached during the reading and deciphering.
    for (const auto& path : pass) {
        if (auto events = GetEventsFromFile(path)) batches.push_back({path, std::move(*events)});
    }
    return batches;
}

// Returns nullopt when the file yields no batch in this pass. If there are lines but each one is
// skipped, the result is an empty batch instead, and the file stays listed until the caller
// reports on it.
std::optional<std::vector<Engine::Json>> FileSystemEventCacher::GetEventsFromFile(const std::filesystem::path& path) {
    PondmetricsLogs::Debug("Found '" + path.filename().string() + "' File", "GetEventsFromFile");
    const auto text = IOUtils::ReadAllFromFile(path);
    if (!text) {
        if (!Engine::FileSystem::FileExists(path)) {
            PondmetricsLogs::Warning("Error when reading file: " + path.filename().string() + " is missing! Removing file...",
                                     "GetEventsFromFile");
            RemoveFile(path);
        } else {
            // Unreadable for now (the error is logged): kept for the next pass.
            PondmetricsLogs::Warning("Error when reading file: " + path.filename().string() + "! Keeping file...",
                                     "GetEventsFromFile");
        }
        return std::nullopt;
    }
    const auto lines = Lines(*text);
    if (lines.empty()) {
        PondmetricsLogs::Warning("File is empty! Removing file...", "GetEventsFromFile");
        RemoveFile(path);
        return std::nullopt;
    }
    std::vector<Engine::Json> events;
    events.reserve(lines.size());
    for (const auto& line : lines) {
        std::string error;
        const auto plain = SecurityUtils::Decrypt(line, passPhrase_);
        if (plain) {
            auto json = Engine::TryParseJson(*plain, [&](const std::string& message) { error = message; });
            if (json && json->is_object()) {
                events.push_back(std::move(*json));
                continue;
            }
            // A line such as 5 is valid JSON and leaves no parser message, so the reason is
            // supplied here.
            if (error.empty()) error = "not a JSON object";
        } else {
            error = "the line does not decipher";
        }
        PondmetricsLogs::Warning("Error when reading event: " + error + "! Skipping event...", "GetEventsFromFile");
    }
    return events;
}

// Only a failure that comes with a list keeps the file, cut down to the listed events. A success,
// or a failure with nullopt, deletes it, so a caller that wants a retry must pass the events.
void FileSystemEventCacher::OnTrackResult(bool success, const FileSystemCachedData& data,
                                          const std::optional<std::vector<Engine::Json>>& failedEvents) {
    if (!success && failedEvents)
        UpdateFileWithEvents(data.FileInfo, *failedEvents);
    else
        RemoveFile(data.FileInfo);
}

void FileSystemEventCacher::UpdateFileWithEvents(const std::filesystem::path& path,
                                                 const std::vector<Engine::Json>& events) {
    PondmetricsLogs::Debug("UpdateFileWithEvents", TAG);
    {
        // A file the cap dropped meanwhile stays dropped.
        const std::lock_guard lock(lockObj_);
        if (FindLocked(path) == cachedFiles_.end()) return;
    }
    // Its own encoder: the rewrite runs outside the lock that guards the cacher's.
    CacheLineEncoder encoder(passPhrase_);
    std::string text;
    for (const auto& event : events) text += encoder.Line(event);
    // Keeps the text non-empty even for an empty list: the file then holds a lone newline, which
    // the next pass finds to have no lines and removes.
    text.push_back('\n');
    // Atomic: a kill during the rewrite leaves the old batch, whose events are sent again.
    if (const auto status = Engine::FileSystem::WriteAtomic(path, text); !status) {
        PondmetricsLogs::Error(status.Error(), "UpdateFileWithEvents");
        return;
    }
    const std::lock_guard lock(lockObj_);
    if (const auto file = FindLocked(path); file != cachedFiles_.end()) {
        // Takes the old size out and puts the new one in: with a total of 1000, a file that
        // shrinks from 400 to 150 bytes leaves 750.
        cachedBytes_ = cachedBytes_ - std::min(cachedBytes_, file->bytes) + text.size();
        file->bytes = text.size();
        file->events = static_cast<int>(events.size());
    }
}

void FileSystemEventCacher::OnRejected(const FileSystemCachedData& data) {
    // A sibling of the root folder, so rejected batches are not listed at the next start and do
    // not count toward the cap.
    const auto rejectedDir = rootDir_.parent_path() / Constants::REJECTED_DIR_NAME;
    const auto target = rejectedDir / data.FileInfo.filename();
    std::error_code error;
    if (Engine::FileSystem::CreateDirectory(rejectedDir)) std::filesystem::rename(data.FileInfo, target, error);
    // If the folder could not be created, no rename ran and error is unset; the check for the
    // target catches that case. The batch then stays listed for the next pass.
    if (error || !Engine::FileSystem::FileExists(target)) {
        PondmetricsLogs::Error("Rejected batch '" + data.FileInfo.filename().string() + "' could not be set aside: " +
                                   (error ? error.message() : "no folder"),
                               TAG);
        return;
    }
    PondmetricsLogs::Error(fmt::format("The endpoint rejected '{}' with {} events; moved to {}",
                                       data.FileInfo.filename().string(), data.Events.size(), target.string()),
                           TAG);
    const std::lock_guard lock(lockObj_);
    // Only the list entry goes, as the rename has already taken the file away.
    RemoveFromListLocked(data.FileInfo);
}

// The entry goes even if the deletion fails, so this run does not send the file again; a later run
// would list it if it is still on disk.
void FileSystemEventCacher::RemoveFile(const std::filesystem::path& path) {
    const std::lock_guard lock(lockObj_);
    RemoveFromListLocked(path);
    if (const auto status = Engine::FileSystem::DeleteFile(path); !status) PondmetricsLogs::Error(status.Error(), TAG);
}

// Does nothing for a path no longer listed, such as a file the cap dropped while its batch was
// being sent.
void FileSystemEventCacher::RemoveFromListLocked(const std::filesystem::path& path) {
    if (const auto file = FindLocked(path); file != cachedFiles_.end()) EraseLocked(file);
}

}  // namespace Kelmwick::Pondmetrics::Caching
