/*
 * Works out the persistent data folder and the assets root on first use and keeps them, with any
 * path set by hand, in one state behind a mutex. Setting an empty path drops the kept value, so
 * the next call works out the default again.
 */
#include "engine/io/Paths.h"

#include <cstdlib>
#include <mutex>
#include <optional>
#include <system_error>

namespace Engine {

namespace {
struct PathState {
    std::mutex mutex;
    std::optional<std::filesystem::path> persistent;
    std::optional<std::filesystem::path> assets;
};

PathState& State() {
    static PathState state;
    return state;
}

std::filesystem::path DefaultAssetsPath() {
    // An empty variable counts as unset.
    if (const char* env = std::getenv("GAME_ASSETS_DIR"); env != nullptr && *env != '\0') return env;
    const std::filesystem::path exeDir = Paths::ExecutableDirectory();
    std::error_code ec;
    for (std::filesystem::path dir = exeDir; !dir.empty(); dir = dir.parent_path()) {
        if (std::filesystem::is_directory(dir / "assets", ec)) return dir / "assets";
        // The parent of the root folder is the root itself, so without this check the walk up
        // would never end.
        if (dir == dir.parent_path()) break;
    }
    return exeDir / "assets";
}
}  // namespace

std::filesystem::path Paths::ExecutableDirectory() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return std::filesystem::current_path(ec);
    return exe.parent_path();
}

std::filesystem::path Paths::PersistentDataPath() {
    PathState& state = State();
    std::lock_guard lock(state.mutex);
    if (!state.persistent) state.persistent = ExecutableDirectory() / "data";
    return *state.persistent;
}

void Paths::SetPersistentDataPath(std::filesystem::path path) {
    PathState& state = State();
    std::lock_guard lock(state.mutex);
    if (path.empty())
        state.persistent.reset();
    else
        state.persistent = std::move(path);
}

std::filesystem::path Paths::AssetsPath() {
    PathState& state = State();
    std::lock_guard lock(state.mutex);
    // The lock is held during the search, so DefaultAssetsPath must not call back into a method
    // that takes it. A later change of GAME_ASSETS_DIR has no effect until SetAssetsPath is given
    // an empty path.
    if (!state.assets) state.assets = DefaultAssetsPath();
    return *state.assets;
}

void Paths::SetAssetsPath(std::filesystem::path path) {
    PathState& state = State();
    std::lock_guard lock(state.mutex);
    if (path.empty())
        state.assets.reset();
    else
        state.assets = std::move(path);
}

}  // namespace Engine
