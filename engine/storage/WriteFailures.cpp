/*
 * Keeps one tally of failed database writes for the whole process, guarded by a mutex: a count,
 * the first failure's text and whether the full disk has been reported. Record updates it, Count
 * and First read it, and Resettables can clear it through Reset.
 */
#include "engine/storage/WriteFailures.h"

#include <fmt/format.h>
#include <sys/statvfs.h>

#include <mutex>

#include "engine/core/Resettables.h"
#include "engine/log/Log.h"

namespace Engine::Storage {

namespace {

struct FailureState {
    std::mutex mutex;
    uint64_t count = 0;
    std::string first;
    bool spaceSaid = false;
};

// Built on first use, so it is ready even for a call made during static initialisation.
FailureState& State() {
    static FailureState state;
    return state;
}

const bool registered = Resettables::Register("Engine.Storage.WriteFailures", [] { WriteFailures::Reset(); });

std::string FreeSpaceText(const std::filesystem::path& folder) {
    struct statvfs info {};
    if (::statvfs(folder.c_str(), &info) != 0) return "its free space unknown";
    // f_bavail counts blocks of f_frsize bytes: 250 blocks of 4096 bytes give 1000 KB.
    const uint64_t bytes = static_cast<uint64_t>(info.f_bavail) * info.f_frsize;
    return fmt::format("{} KB free", bytes / 1024);
}

}  // namespace

void WriteFailures::Record(const std::filesystem::path& databasePath, const std::string& reason,
                           bool outOfSpace) {
    FailureState& state = State();
    std::lock_guard lock(state.mutex);
    ++state.count;
    if (state.first.empty()) state.first = databasePath.filename().string() + ": " + reason;
    // Other failures return before the flag is set, so a later full disk is still reported.
    if (!outOfSpace || state.spaceSaid) return;
    state.spaceSaid = true;
    const std::filesystem::path folder = databasePath.parent_path();
    // Runs with the mutex held, so logging must not call back into WriteFailures.
    Log::Error(
        fmt::format("Saves cannot be written: the disk of '{}' is full ({}; {}: {}). Every later save "
                    "tries again; this line is not repeated.",
                    folder.string(), FreeSpaceText(folder), databasePath.filename().string(), reason));
}

uint64_t WriteFailures::Count() {
    std::lock_guard lock(State().mutex);
    return State().count;
}

std::string WriteFailures::First() {
    std::lock_guard lock(State().mutex);
    return State().first;
}

void WriteFailures::Reset() {
    FailureState& state = State();
    std::lock_guard lock(state.mutex);
    state.count = 0;
    state.first.clear();
    state.spaceSaid = false;
}

}  // namespace Engine::Storage
