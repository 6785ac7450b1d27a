/*
 * Chooses the folder for the game's saves and claims it for this process. Take goes from cheap
 * checks to lasting effects: a known folder, the path length, obstacles on the way, then creation,
 * the engine's persistent path and the lock. Each failure writes one error line and returns empty.
 */
#include "app/DataFolder.h"

#include <fmt/format.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>

#include "engine/io/Paths.h"
#include "engine/log/Log.h"
#include "sdk/core/savesystem/SaveManager.h"

namespace Game {

namespace {

std::filesystem::path HomeFolder() {
    // An empty HOME counts as unset and leads to the user database.
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
    if (const passwd* user = ::getpwuid(::getuid()); user != nullptr && user->pw_dir != nullptr)
        return user->pw_dir;
    // An empty path tells Default that no home is known.
    return {};
}

// Why the folder cannot be made, when a link to nothing or a file stands on its path (where
// creating it says only "File exists"); empty otherwise.
std::string BlockedPath(const std::filesystem::path& folder) {
    std::error_code ec;
    // Climbs from the folder towards the root; the first thing that exists decides. For /a/b/c
    // with only /a there, c and b are passed over and /a settles it.
    for (std::filesystem::path at = folder; !at.empty(); at = at.parent_path()) {
        // symlink_status looks at the link itself, whereas exists follows it; only the two
        // together reveal a link to nothing.
        const auto status = std::filesystem::symlink_status(at, ec);
        if (std::filesystem::is_symlink(status) && !std::filesystem::exists(at, ec)) {
            return fmt::format("'{}' is a link to '{}', which does not exist", at.string(),
                               std::filesystem::read_symlink(at, ec).string());
        }
        if (std::filesystem::exists(status)) {
            if (std::filesystem::is_directory(at, ec)) return "";
            return fmt::format("'{}' is a file, not a folder", at.string());
        }
        // The root is its own parent, so without this the climb would never end.
        if (at == at.parent_path()) break;
    }
    return "";
}

}  // namespace

std::filesystem::path DataFolder::Default() {
    if (const char* dir = std::getenv("GAME_DATA_DIR"); dir != nullptr && *dir != '\0') return dir;
    const std::filesystem::path home = HomeFolder();
    if (home.empty()) return {};
    return home / ".local" / "share" / "hidden-object-game";
}

std::optional<Engine::DataFolderLock> DataFolder::Take(const std::filesystem::path& given) {
    const std::filesystem::path dataDir = given.empty() ? Default() : given;
    if (dataDir.empty()) {
        Engine::Log::Error(
            "No data folder: --data-dir is not given, GAME_DATA_DIR is not set and the user has "
            "no home folder");
        return std::nullopt;
    }
    std::error_code ec;
    // The length is measured on the absolute path, since a short relative one such as "saves" can
    // stand for a long one. The messages still show the folder as it was given.
    const std::filesystem::path absolute = std::filesystem::absolute(dataDir, ec);
    const size_t length = absolute.string().size();
    const size_t limit = Kelmwick::DaduzidozURE::Core::SaveSystem::SaveManager::MaxPersistentDataPathLength();
    // A path of exactly the limit is accepted.
    if (length > limit) {
        Engine::Log::Error(
            fmt::format("Data folder '{}' cannot hold the saves: its path is {} characters long, "
                        "the save databases need one of at most {}",
                        dataDir.string(), length, limit));
        return std::nullopt;
    }
    if (const std::string blocked = BlockedPath(absolute); !blocked.empty()) {
        Engine::Log::Error(fmt::format("Data folder '{}' cannot be created: {}", dataDir.string(), blocked));
        return std::nullopt;
    }
    // A folder that is already there is no error, so later runs pass here too.
    std::filesystem::create_directories(dataDir, ec);
    if (ec) {
        Engine::Log::Error(
            fmt::format("Data folder '{}' cannot be created: {}", dataDir.string(), ec.message()));
        return std::nullopt;
    }
    // Set only after the checks and the creation, so a refusal up to here leaves the engine's path
    // as it was; a refused lock comes after the change.
    Engine::Paths::SetPersistentDataPath(dataDir);
    auto lock = Engine::DataFolderLock::Acquire(dataDir);
    if (!lock) {
        Engine::Log::Error(lock.Error());
        return std::nullopt;
    }
    return std::move(lock.Value());
}

}  // namespace Game
