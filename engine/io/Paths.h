#pragma once

#include <filesystem>

namespace Engine {

// The two roots every file of the game lives under: the persistent data folder (saves, preferences,
// caches; given at start-up, a temporary folder in tests) and the read-only assets root.
// These are start-up configuration, not game state, so they are not reset by Resettables::ResetAll.
class Paths {
public:
    // Defaults to "<executable dir>/data" until set; an empty path restores the default.
    static std::filesystem::path PersistentDataPath();
    static void SetPersistentDataPath(std::filesystem::path path);

    // The env var GAME_ASSETS_DIR when set, else the first "assets" folder found in the executable's
    // folder or one of its parents (a build tree inside the repository finds the repository's), else
    // "<executable dir>/assets". SetAssetsPath overrides all of it; an empty path restores the default.
    static std::filesystem::path AssetsPath();
    static void SetAssetsPath(std::filesystem::path path);

    static std::filesystem::path ExecutableDirectory();
};

}  // namespace Engine
